/*
 * Rebuilds the tool wheel each time the screen opens. RefreshWheel pairs each button with the tool
 * at the same index, hides the buttons that have no current tool, and spreads the others evenly
 * round wheelCenter. Clicks on a tool are handled by its ToolsWheelUIGrid; OnClickHand handles the
 * choice of the hand.
 */
#include "game/player/tools/wheel/ToolsWheelUIScreen.h"

#include "engine/ui/Rect.h"
#include "game/items/definitions/BuildItem.h"
#include "game/player/PlayerScript.h"
#include "game/player/hands/PickupPlaceScript.h"
#include "game/player/tools/ToolPanels.h"
#include "game/player/tools/ToolsManager.h"
#include "game/player/tools/wheel/ToolsWheelUIGrid.h"
#include "game/ui/animation/AnimationOpenClose.h"
#include "game/ui/hud/GameHud.h"

namespace pundo {

void ToolsWheelUIScreen::Describe(Type<ToolsWheelUIScreen>& type) {
    using Self = ToolsWheelUIScreen;
    type.Base<AnimatedScreen>();
    type.Field("wheelGrids", &Self::wheelGrids);
    type.Field("wheelCenter", &Self::wheelCenter).Required();
    type.Field("gridDistanceFromCenter", &Self::gridDistanceFromCenter);
    type.Operation("OnClickHand", &Self::OnClickHand);
}

void ToolsWheelUIScreen::OpenMenu() {
    AnimatedScreen::OpenMenu();
    RefreshWheel();
}

void ToolsWheelUIScreen::RefreshWheel() {
    const std::vector<ToolsContainerClass>& tools = ToolsManager::Instance()->toolsList;
    const int selectedSlot = PlayerScript::Existing()->pickupScript->CurrSelectedItemIdx();
    std::vector<Ref<ToolsWheelUIGrid>> activeGrids;
    for (int i = 0; i < Count(wheelGrids); ++i) {
        // There may be more buttons than tools; those past the end of the list get no item and are
        // hidden.
        const Ref<BuildItem> item = HasIndex(tools, i) ? tools[i].GetCurrTool() : nullptr;
        wheelGrids[i]->SetActive(static_cast<bool>(item));
        if (!item) continue;
        wheelGrids[i]->RefreshUI(item->ItemSprite(), tools[i].slotIdx, tools[i].typeEnum);
        // Compares hand slots, not i, which is only the place in the list.
        wheelGrids[i]->SetSelectedIndicator(tools[i].slotIdx == selectedSlot);
        activeGrids.push_back(wheelGrids[i]);
    }
    // A second pass, because the angle between buttons depends on how many turned out to be
    // active.
    for (int i = 0; i < Count(activeGrids); ++i) {
        const float angle = 2 * kPi * static_cast<float>(i) / static_cast<float>(activeGrids.size());
        // Sine for x and cosine for y put index 0 at the top. With four buttons, index 1 has an
        // angle of pi/2 and lies to the right.
        const Vec2 direction(std::sin(angle), std::cos(angle));
        activeGrids[i]->rectTransform->SetOffset(wheelCenter->Offset() + direction * gridDistanceFromCenter);
    }
}

void ToolsWheelUIScreen::OnClickHand() {
    PlayerScript::Existing()->pickupScript->TrySwitchItem(0, true, true);
    const auto hud = GameHud::Instance();
    hud->SetHotbar(true, SourceList::kDefault);
    if (const auto panels = ToolPanels::OfHud()) panels->DeactivateAllToolHUDs();
}

}  // namespace pundo
