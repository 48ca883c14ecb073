/*
 * One screen serves as bag and as chest view. The static openers first check whether opening is
 * allowed, then have the layout set as the screen is prepared. The chosen layout is remembered,
 * because closing has to close the chest too if one was shown. The tool grids are refilled only
 * for the bag layout, where they are visible.
 */
#include "game/items/screen/InventoryUIScript.h"

#include "engine/core/Lists.h"
#include "engine/data/Type.h"
#include "engine/ui/Rect.h"
#include "game/items/definitions/BuildItem.h"
#include "game/items/screen/UIBagItemSlots.h"
#include "game/items/screen/UISwapItemSlot.h"
#include "game/items/storage/ChestSceneInstance.h"
#include "game/items/world/PickablesScript.h"
#include "game/player/PlayerScript.h"
#include "game/player/hands/HeldObject.h"
#include "game/player/hands/PickupPlaceScript.h"
#include "game/player/tools/ToolsManager.h"
#include "game/player/tools/wheel/ToolsWheelUIGrid.h"
#include "game/ui/GameUIScreensManager.h"
#include "game/ui/animation/AnimationOpenClose.h"

namespace pundo {
namespace {

void OpenIn(InventoryUIScript::Window window) {
    const auto screens = GameUIScreensManager::Instance();
    const auto inventory = screens->Screen<InventoryUIScript>("inventoryScreen");
    // The lambda refers to local variables, so it must not be run after this function has
    // returned.
    if (inventory) screens->Open("inventoryScreen", {.prepare = [&] { inventory->SetUIDisplay(window); }});
}

}  // namespace

void InventoryUIScript::OpenBag() {
    // Empty hands give no item, which does not stop the bag from opening.
    const Ref<BuildItem> held = PickablesScript::ItemOf(HeldObject());
    if (ScreenOpening::Holds(ScreenRefusal::HandsBusy) || (held && held->cantSwapToOtherHotbarSlot)) return;
    OpenIn(Window::Bag);
}

void InventoryUIScript::OpenChest() {
    const auto chests = ChestSceneInstance::Existing();
    if (chests && chests->CurrChessSelected()) OpenIn(Window::Chest);
}

namespace {

const Vec2 kBesideChest{-230, 0};

}  // namespace

void InventoryUIScript::Describe(Type<InventoryUIScript>& type) {
    using Self = InventoryUIScript;
    type.Base<AnimatedScreen>();
    type.Operation("OpenBag", [](Self&) { OpenBag(); });
    type.Field("inventoryParent", &Self::_inventoryParent).Required();
    type.Field("chestParent", &Self::_chestParent).Required();
    type.Field("uiBagItem", &Self::_uiBagItem).Required();
    type.Field("toolsParent", &Self::toolsParent).Required();
    type.Field("toolGrids", &Self::toolGrids);
}

void InventoryUIScript::SetUIDisplay(Window window) {
    const bool withChest = window == Window::Chest;
    _currWindow = window;
    _inventoryParent->SetOffset(withChest ? kBesideChest : Vec2());
    // The screen may still be fading out with the last chest in view.
    _chestParent->SetActive(false);
    _chestParent->SetActive(withChest);
    _uiBagItem->SetUIDisplay(withChest);
    toolsParent->SetActive(!withChest);
    if (!withChest) RefreshToolGrid();
}

// Grid i shows tool i. With five grids and three tools, the last two grids are hidden; tools
// beyond the last grid are not shown.
void InventoryUIScript::RefreshToolGrid() {
    const std::vector<ToolsContainerClass>& tools = ToolsManager::Instance()->toolsList;
    const int selectedSlot = PlayerScript::Instance()->pickupScript->CurrSelectedItemIdx();
    for (int i = 0; i < Count(toolGrids); ++i) {
        const Ref<BuildItem> item = HasIndex(tools, i) ? tools[i].GetCurrTool() : nullptr;
        toolGrids[i]->SetActive(static_cast<bool>(item));
        if (!item) continue;
        toolGrids[i]->RefreshUI(item->ItemSprite(), tools[i].slotIdx, tools[i].typeEnum);
        // The hand's selection is a slot index, so it is compared with the tool's slotIdx and not
        // with its place in the list.
        toolGrids[i]->SetSelectedIndicator(tools[i].slotIdx == selectedSlot);
    }
}

void InventoryUIScript::CloseMenu() {
    // An unfinished move is cancelled while the chest is still selected, since chest slots find
    // their records through the selected chest.
    UISwapItemSlot::Instance()->CancelMove();
    if (_currWindow == Window::Chest) ChestSceneInstance::Instance()->CloseChest();
    AnimatedScreen::CloseMenu();
}

}  // namespace pundo
