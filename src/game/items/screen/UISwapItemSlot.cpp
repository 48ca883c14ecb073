/*
 * Turns drags and clicks on slot buttons into swaps between the hand, the bag, the quest bag and
 * the open chest. A drag remembers its source slot and pointer until it ends, a click remembers
 * its slot until the next one, and both finish in TrySwap. TrySwap first asks MaySwap, then picks
 * the inventory, the chest or an exchange between the two. The two kinds of move do not overlap:
 * beginning a drag drops the click selection.
 */
#include "game/items/screen/UISwapItemSlot.h"

#include "engine/data/Type.h"
#include "engine/ui/Image.h"
#include "game/framework/input/InputManager.h"
#include "game/framework/localisation/LanguageText.h"
#include "game/items/definitions/QuestItem.h"
#include "game/items/inventory/InventoryManager.h"
#include "game/items/screen/SlotButtons.h"
#include "game/items/storage/Chest.h"
#include "game/items/storage/ChestSceneInstance.h"

namespace pundo {
namespace {

using SlotButton = BaseItemSlotButtonScript;

bool HoldsQuestItem(const SlotButton& slot) {
    return static_cast<bool>(slot.Item().As<QuestItem>());
}

// The quest bag takes only quest items, and those reach the bag only straight from there, and a chest never.
bool MaySwap(const SlotButton& source, const SlotButton& target) {
    // The source must hold an item, but the target needs just a slot record, so moving onto an
    // empty slot passes.
    if (!source.Item() || !target.RuntimeItemData()) return false;
    // A swap moves items both ways, so each rule has to hold for both slots.
    const auto either = [&](auto test) { return test(source) || test(target); };
    // With the quest bag on one side, an ordinary item in the other slot is refused even as the
    // target, because the swap would carry it into the quest bag. An empty slot passes.
    if (either([](const SlotButton& slot) { return slot.ItemSlotType() == InventoryTypeEnum::QuestBag; })) {
        return !either(
            [](const SlotButton& slot) { return slot.IsChestSlot() || (slot.Item() && !HoldsQuestItem(slot)); });
    }
    // Without the quest bag, a quest item may move between two hand slots and nowhere else.
    return !either(HoldsQuestItem) ||
           !either([](const SlotButton& slot) { return slot.ItemSlotType() != InventoryTypeEnum::Hand; });
}

void ExchangeWithChest(Chest& chest, int chestSlot, const SlotButton& other, ItemSourceChangeEnum sourceChange) {
    // This has to be a copy: the next call overwrites the chest slot, and the other side would
    // otherwise be given its own item back.
    const ItemDataRuntime fromChest = chest.ListChestItem().at(chestSlot);
    chest.AddItemToSlot(*other.RuntimeItemData(), chestSlot, sourceChange);
    InventoryManager::Instance()->AddItemToSlot(fromChest, other.ItemSlotIndex, other.ItemSlotType(), sourceChange);
}

bool TrySwap(const SlotButton& source, const SlotButton& target) {
    if (!MaySwap(source, target)) return false;
    if (!source.IsChestSlot() && !target.IsChestSlot()) {
        InventoryManager::Instance()->MoveItem(source.ItemSlotIndex, source.ItemSlotType(), target.ItemSlotIndex,
                                               target.ItemSlotType());
        return true;
    }
    // From here on at least one slot belongs to a chest, so a chest must be selected. The change
    // source passed on tells which side the moved item came from.
    Chest& chest = *ChestSceneInstance::Instance()->CurrChessSelected();
    if (!target.IsChestSlot()) {
        ExchangeWithChest(chest, source.ItemSlotIndex, target, ItemSourceChangeEnum::Chest);
    } else if (!source.IsChestSlot()) {
        ExchangeWithChest(chest, target.ItemSlotIndex, source, ItemSourceChangeEnum::Inventory);
    } else {
        chest.MoveItem(source.ItemSlotIndex, target.ItemSlotIndex);
    }
    return true;
}

}  // namespace

void UISwapItemSlot::Describe(Type<UISwapItemSlot>& type) {
    type.Field("itemImgDragged", &UISwapItemSlot::itemImgDragged).Required();
    type.Field("itemNameText", &UISwapItemSlot::itemNameText).Required();
}

void UISwapItemSlot::OnFirstFrame() {
    InputManager::Instance()->OnControlDeviceChanged.Add(this, &UISwapItemSlot::ClearClickedMoveItemSlot);
}

bool UISwapItemSlot::OwnsDrag(const PointerEvent& eventData) const {
    // With pointer 0 dragging, events from a second finger with id 1 are ignored. The slot is
    // tested too, because the id keeps its old value after a drag.
    return _dragItemSlotFrom && eventData.pointerId == _firstPointerID;
}

void UISwapItemSlot::OnBeginDrag(Slot itemSlot, const PointerEvent& eventData) {
    if (_dragItemSlotFrom) return;
    ClearClickedMoveItemSlot();
    if (!itemSlot->Item()) return;
    _dragItemSlotFrom = itemSlot;
    _firstPointerID = eventData.pointerId;
    itemSlot->SetActiveItem(false);
    itemImgDragged->SetSprite(itemSlot->ItemIcon());
    itemImgDragged->SetActive(true);
    // Puts the image under the pointer at once. OnDrag checks OwnsDrag, so the source and the id
    // must already be set.
    OnDrag(eventData);
}

void UISwapItemSlot::OnDrag(const PointerEvent& eventData) {
    if (OwnsDrag(eventData)) itemImgDragged->Object()->SetPosition(Vec3(eventData.position, 0));
}

void UISwapItemSlot::OnDrop(Slot itemSlot, const PointerEvent& eventData) {
    // The drop must arrive before OnEndDrag, which clears the source needed here. The drop itself
    // does not end the drag.
    if (!OwnsDrag(eventData) || itemSlot == _dragItemSlotFrom) return;
    TrySwap(*_dragItemSlotFrom, *itemSlot);
    ShowItemName(itemSlot->Item());
}

void UISwapItemSlot::OnEndDrag(const PointerEvent& eventData) {
    if (OwnsDrag(eventData)) EndDrag();
}

void UISwapItemSlot::EndDrag() {
    itemImgDragged->SetActive(false);
    // Does nothing without a drag, so CancelMove can call it at any time.
    if (const Slot source = std::exchange(_dragItemSlotFrom, {})) source->SetActiveItem(true);
}

void UISwapItemSlot::OnClick(Slot itemSlot) {
    if (!_clickMoveItemSlotFrom) {
        if (!itemSlot->Item()) return;
        _clickMoveItemSlotFrom = itemSlot;
        itemSlot->SetSelectedIndicator(true);
    } else if (itemSlot == _clickMoveItemSlotFrom || TrySwap(*_clickMoveItemSlotFrom, *itemSlot)) {
        ClearClickedMoveItemSlot();
    }
    ShowItemName(itemSlot->Item());
}

void UISwapItemSlot::ClearClickedMoveItemSlot() {
    if (const Slot selected = std::exchange(_clickMoveItemSlotFrom, {})) selected->SetSelectedIndicator(false);
}

void UISwapItemSlot::CancelMove() {
    // Both moves are dropped before the text is set, or ShowItemName would name the slot still
    // selected. Later events of a cancelled drag fail OwnsDrag.
    EndDrag();
    ClearClickedMoveItemSlot();
    ShowItemName({});
}

void UISwapItemSlot::ShowItemName(Ref<BuildItem> item) {
    if (!item && _clickMoveItemSlotFrom) item = _clickMoveItemSlotFrom->Item();
    itemNameText->SetStringID(item ? item->itemNameID : "inventory-hint");
}

}  // namespace pundo
