#pragma once

#include <optional>
#include <vector>

#include "game/framework/pools/PooledComponent.h"
#include "game/ui/AnimatedScreen.h"

namespace pundo {

class AnimationOpenClose;
class Button;
class Image;
class LanguageText;
struct TeleporterToolTargetContainer;

// One place on the teleporter's screen.
class TeleporterToolUiGrid : public Component {
public:
    static void Describe(Type<TeleporterToolUiGrid>& type);

    void InitUi(const TeleporterToolTargetContainer& place, const Callback<>& onChosen);
    void SetSelected(bool isSelected) { selectedIndicator->SetActive(isSelected); }

private:
    Ref<Button> btn;
    Ref<Image> icon;
    Ref<LanguageText> nameText;
    Ref<SceneObject> selectedIndicator;
};

// The list of places to teleport to. It is built once, and remembers the last choice.
class TeleporterToolUiScreen : public AnimatedScreen {
public:
    static void Describe(Type<TeleporterToolUiScreen>& type);

    void OpenMenu() override;
    void SelectTarget(int placeIndex);
    // Does nothing until a place is chosen.
    void OnClickTeleport();

private:
    void Init();

    Ref<TeleporterToolUiGrid> gridPrefab;
    Ref<SceneObject> gridRoot;
    PooledComponent<TeleporterToolUiGrid> activeGridList;
    std::optional<int> currSelectedTarget;
};

}  // namespace pundo
