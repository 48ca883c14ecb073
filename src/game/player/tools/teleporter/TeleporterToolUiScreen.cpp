/*
 * Lists the scene's places as cells and sends the chosen one to TeleporterToolManager. The first
 * OpenMenu builds the cells, a click on one stores its index and moves the marker, and
 * OnClickTeleport closes the screen and starts the journey. Cells follow the order of targetList
 * and are found by index, so that list must keep its order once they are built.
 */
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
    // Drops earlier listeners, so a cell that is set up again reports only its newest place.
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
    // A list that is still empty is tried again at the next opening.
    if (activeGridList.Empty()) Init();
}

void TeleporterToolUiScreen::Init() {
    const auto& places = TeleporterToolManager::Instance()->targetList;
    activeGridList.Show(Count(places), gridPrefab, gridRoot, [&](int index, TeleporterToolUiGrid& grid) {
        // The index is captured by value, since the click comes after this setup has returned.
        grid.InitUi(places[index], {this, [this, index] { SelectTarget(index); }});
    });
}

void TeleporterToolUiScreen::SelectTarget(int placeIndex) {
    currSelectedTarget = placeIndex;
    // Goes through all cells, so the old mark is cleared as the new one is set.
    for (int i = 0; i < activeGridList.Count(); ++i) activeGridList[i]->SetSelected(i == placeIndex);
}

void TeleporterToolUiScreen::OnClickTeleport() {
    // An optional tells no choice apart from index 0, which is a real place.
    if (!currSelectedTarget) return;
    CloseUI();
    const auto manager = TeleporterToolManager::Instance();
    manager->Teleport(manager->targetList.at(*currSelectedTarget));
}

}  // namespace pundo
