#include "game/items/screen/InventoryUIScript.h"

#include "engine/data/Type.h"
#include "engine/ui/Rect.h"
#include "game/items/screen/UIBagItemSlots.h"
#include "game/items/screen/UISwapItemSlot.h"
#include "game/items/storage/ChestSceneInstance.h"
#include "game/ui/animation/AnimationOpenClose.h"

namespace pundo {
namespace {

const Vec2 kBesideChest{-230, 0};

}  // namespace

void InventoryUIScript::Describe(Type<InventoryUIScript>& type) {
    using Self = InventoryUIScript;
    type.Field("anims", &Self::anims).Required();
    type.Field("inventoryParent", &Self::_inventoryParent).Required();
    type.Field("chestParent", &Self::_chestParent).Required();
    type.Field("uiBagItem", &Self::_uiBagItem).Required();
    type.Operation("CloseUI", [](Self& screen) { screen.CloseUI(); });
}

void InventoryUIScript::SetUIDisplay(Window window) {
    const bool withChest = window == Window::Chest;
    _currWindow = window;
    _inventoryParent->SetOffset(withChest ? kBesideChest : Vec2());
    // The screen may still be fading out with the last chest in view.
    _chestParent->SetActive(false);
    _chestParent->SetActive(withChest);
    _uiBagItem->SetUIDisplay(withChest);
}

void InventoryUIScript::OpenMenu() {
    SetActive(true);
    AnimationOpenClose::OpenAll(anims);
}

void InventoryUIScript::CloseMenu() {
    UISwapItemSlot::Instance()->CancelMove();
    if (_currWindow == Window::Chest) ChestSceneInstance::Instance()->CloseChest();
    AnimationOpenClose::CloseAll(anims, {this, [this] { SetActive(false); }});
}

}  // namespace pundo
