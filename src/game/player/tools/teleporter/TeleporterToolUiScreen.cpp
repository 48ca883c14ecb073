#include "game/player/tools/teleporter/TeleporterToolUiScreen.h"

#include "engine/ui/Image.h"
#include "engine/ui/widgets/Button.h"
#include "game/framework/localisation/LanguageText.h"
#include "game/player/tools/teleporter/TeleporterToolManager.h"
#include "game/ui/animation/AnimationOpenClose.h"

namespace pundo {

void TeleporterToolUiGrid::Describe(Type<TeleporterToolUiGrid>& type) {
    type.Field("btn", &TeleporterToolUiGrid::btn).Required();
    type.Field("icon", &TeleporterToolUiGrid::icon).Required();
    type.Field("nameText", &TeleporterToolUiGrid::nameText).Required();
    type.Field("selectedIndicator", &TeleporterToolUiGrid::selectedIndicator).Required();
}

void TeleporterToolUiGrid::InitUi(const TeleporterToolTargetContainer& place, const Callback<>& onChosen) {
    icon->SetSprite(place.icon);
    nameText->SetStringID(place.nameStringID);
    SetSelected(false);
    btn->onClick.RemoveAll();
    btn->onClick.Add(onChosen);
}

void TeleporterToolUiScreen::Describe(Type<TeleporterToolUiScreen>& type) {
    using Self = TeleporterToolUiScreen;
    type.Base<AnimatedScreen>();
    type.Field("gridPrefab", &Self::gridPrefab).Required();
    type.Field("gridRoot", &Self::gridRoot).Required();
    type.Operation("OnClickTeleport", &Self::OnClickTeleport);
}

void TeleporterToolUiScreen::OpenMenu() {
    AnimatedScreen::OpenMenu();
    if (activeGridList.empty()) Init();
}

void TeleporterToolUiScreen::CloseMenu() {
    AnimatedScreen::CloseMenu();
}

void TeleporterToolUiScreen::Init() {
    for (const TeleporterToolTargetContainer& place : TeleporterToolManager::Instance()->targetList) {
        const int index = Count(activeGridList);
        activeGridList.push_back(Instantiate(gridPrefab, gridRoot));
        activeGridList.back()->InitUi(place, {this, [this, index] { SelectTarget(index); }});
    }
}

void TeleporterToolUiScreen::SelectTarget(int placeIndex) {
    currSelectedTarget = placeIndex;
    for (int i = 0; i < Count(activeGridList); ++i) activeGridList[i]->SetSelected(i == placeIndex);
}

void TeleporterToolUiScreen::OnClickTeleport() {
    if (!currSelectedTarget) return;
    CloseUI();
    const auto manager = TeleporterToolManager::Instance();
    manager->Teleport(manager->targetList.at(*currSelectedTarget));
}

}  // namespace pundo
