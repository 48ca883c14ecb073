#pragma once

#include "game/progression/apps/PurchaseApp.h"

namespace pundo {

class Image;
class SkillUIGrid;
class Text;
class UITabButton;

// One branch of the skill tree.
struct SkillTab {
    static void Describe(Type<SkillTab>& type);

    Ref<UITabButton> button;
    Ref<SceneObject> panel;
    Ref<SkillUIGrid> defaultSelected;
};

// The skill app: the tree on three tabs, and the details of the selected node.
class SkillUIScreen : public PurchaseApp {
public:
    static void Describe(Type<SkillUIScreen>& type);

    void OpenMenu() override;
    void SwitchTab(int index);
    void NextPrevTab(bool isNext);
    void SelectSkill(Ref<SkillUIGrid> node);
    void OnClickUpgradeButton();
    void OnClickConfirmUpgrade();

private:
    void OnFrame() override;
    void RefreshNodes();
    void ShowDetails();
    bool AreRequirementsMet() const;
    bool IsBought() const;

    std::vector<SkillTab> tabs;  // economy, player, customer
    Ref<Image> skillIcon;
    Ref<LanguageText> skillNameText;
    Ref<LanguageText> requirementText;
    Ref<LanguageText> descriptionText;
    Ref<Image> priceIcon;
    Ref<Text> priceText;
    Ref<SceneObject> upgradeButton;
    Ref<SceneObject> boughtIndicator;

    std::vector<Ref<SkillUIGrid>> nodes;
    Ref<SkillUIGrid> selected;
    int tabSelected = 0;  // index of the tab shown
};

}  // namespace pundo
