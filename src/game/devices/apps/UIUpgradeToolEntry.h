#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/Sprite.h"

namespace pundo {

class Graphic;
class Image;
class LanguageText;
class Slider;
class Text;
class UIAppUpgradeTool;
struct ToolsContainerClass;
enum class ToolTypeEnum;

// The look of one tool's row.
struct UIToolEntryConfig {
    static void Describe(Type<UIToolEntryConfig>& type);

    ToolTypeEnum toolType{};
    Color highlightColor;
    Color backgroundColor;
    Sprite statIcon;
    std::string toolUsageStringID;
    std::string upgradeDescriptionStringID;
};

// One tier of a tool: its level, and its stat in words and as a bar.
class ToolTierView : public Component {
public:
    static void Describe(Type<ToolTierView>& type);
    static std::string LevelText(int level) { return fmt::format("Lv.{}", level); }

    void Wear(const UIToolEntryConfig& config);
    // The tier counts from 0.
    void Show(const ToolsContainerClass& tool, int tier, bool animate);

private:
    Ref<Slider> bar;
    Ref<Graphic> barFill;
    Ref<Image> statIcon;
    Ref<LanguageText> statText;
    Ref<Text> levelText;
};

// One tool's row in the upgrade app: its present tier beside the next, or the last tier alone.
class UIUpgradeToolEntry : public Component {
public:
    static void Describe(Type<UIUpgradeToolEntry>& type);

    void InitializeEntry(const UIToolEntryConfig& config, Ref<UIAppUpgradeTool> app);
    void RefreshEntry() { ShowTier(false); }
    // After a purchase: the bars grow to their new lengths.
    void UpdateVisual() { ShowTier(true); }
    void UpgradeButton();
    const ToolsContainerClass& Tool() const;

private:
    void ShowTier(bool animate);
    void CheckForUnlockStatus();

    Ref<LanguageText> toolName;
    Ref<LanguageText> toolUsage;
    Ref<LanguageText> upgradeDescription;
    Ref<Image> toolIcon;
    Ref<Graphic> baseBackground;
    std::vector<Ref<Graphic>> highlights;
    Ref<ToolTierView> currentTier;
    Ref<ToolTierView> nextTier;
    std::vector<Ref<SceneObject>> upgradeParts;  // hidden at the last tier
    Ref<SceneObject> maxLevelLabel;
    Ref<SceneObject> upgradeLockIndicator;
    Ref<LanguageText> upgradeLockDescription;
    Ref<LanguageText> upgradeText;
    std::string upgradeTextID;
    std::string unlockDescription;

    ToolTypeEnum toolType{};
    Ref<UIAppUpgradeTool> uiManager;
};

}  // namespace pundo
