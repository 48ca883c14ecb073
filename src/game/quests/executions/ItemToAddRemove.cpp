/*
 * Carries out one entry of a quest's item changes through InventoryManager, turning the quest's
 * own choice of bag into the inventory's. Add picks the destination and leaves the work to AddTo,
 * which can also be called with an inventory directly.
 */
#include "game/quests/executions/ItemToAddRemove.h"

#include "game/items/DataManager.h"
#include "game/items/definitions/BuildItem.h"
#include "game/items/inventory/InventoryManager.h"
#include "game/ui/notices/Notices.h"

namespace pundo {

void ItemToAddRemove::Describe(Type<ItemToAddRemove>& type) {
    using Self = ItemToAddRemove;
    type.Field("itemID", &Self::itemID).Names("item");
    type.Field("amount", &Self::amount);
    type.Field("itemProperty", &Self::itemProperty);
    type.Field("showPopUpWhenAdd", &Self::showPopUpWhenAdd);
    type.Field("addItemTo", &Self::addItemTo);
    type.Field("removeAllInstanceOfItems", &Self::removeAllInstanceOfItems);
    type.Field("removeItemFrom", &Self::removeItemFrom);
}

void ItemToAddRemove::Add() const {
    AddTo(addItemTo == AddItemToEnum::Bag ? InventoryTypeEnum::GlobalBag : InventoryTypeEnum::QuestBag);
}

void ItemToAddRemove::AddTo(InventoryTypeEnum inventory) const {
    const Ref<BuildItem> item = DataManager::Instance()->GetBuildItemData(itemID);
    if (!item) return;
    // The property is passed on only for a single piece; with an amount of 2 it is replaced by an
    // empty string.
    const AddItemResult result =
        InventoryManager::Instance()->AddItem(item, inventory, amount, amount == 1 ? itemProperty : "");
    // A partial success still counts: of 3 pieces with 2 rejected, 2 < 3 shows the notice, while 3
    // rejected shows none.
    if (showPopUpWhenAdd && result.amountItemRejected < amount) NotifyObtained(item->ItemSprite());
}

void ItemToAddRemove::Remove() const {
    const auto removeFrom = [this](RemoveItemFromEnum source, InventoryTypeEnum inventory) {
        if (removeItemFrom != source && removeItemFrom != RemoveItemFromEnum::All) return;
        if (removeAllInstanceOfItems) {
            InventoryManager::Instance()->DestroyItemTypeAll(itemID, inventory);
        } else {
            InventoryManager::Instance()->DestroyItem(itemID, inventory, amount);
        }
    };
    // Each call decides for itself whether its source is meant. With All and an amount of 2, all
    // three go through and each inventory is asked for 2, so up to 6 pieces may go.
    removeFrom(RemoveItemFromEnum::Bag, InventoryTypeEnum::GlobalBag);
    removeFrom(RemoveItemFromEnum::Hotbar, InventoryTypeEnum::Hand);
    removeFrom(RemoveItemFromEnum::QuestBag, InventoryTypeEnum::QuestBag);
}

}  // namespace pundo
