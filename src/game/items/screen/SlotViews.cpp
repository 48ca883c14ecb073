/*
 * Keeps rows of slot buttons in step with the slots they stand for. Enabling a view subscribes it
 * and fills the row; after that an added, destroyed or moved event on the followed list rebinds
 * the whole row, and disabling unsubscribes. The base view follows the inventory, while the chest
 * view overrides the subscription to follow the open chest.
 */
#include "game/items/screen/SlotViews.h"

#include "engine/data/Type.h"
#include "game/items/inventory/InventoryManager.h"
#include "game/items/screen/SlotButtons.h"
#include "game/items/storage/Chest.h"
#include "game/items/storage/ChestSceneInstance.h"

namespace pundo {

void UIBaseListItemSlots::Describe(Type<UIBaseListItemSlots>& type) {
    type.Field("listItemSlotPrefabs", &UIBaseListItemSlots::listItemSlotPrefabs).Required();
}

void UIBaseListItemSlots::OnEnable() {
    SubOrUnsubEvent(true);
    RefreshItemSlotPrefab();
}

void UIBaseListItemSlots::SubOrUnsubEvent(bool subscribe) {
    const auto inventory = InventoryManager::Existing();
    if (!inventory) return;
    // The first button's slot type picks the events for the whole row, so the list needs at least
    // one button, and the others should share its type.
    const InventoryManager::SlotEvents events = inventory->EventsOf(listItemSlotPrefabs.at(0)->ItemSlotType());
    for (InventoryManager::SlotEvent* event : {&events.added, &events.destroyed, &events.moved}) {
        // Removing first means that subscribing twice still leaves one handler.
        event->RemoveOwner(this);
        if (subscribe) event->Add(this, &UIBaseListItemSlots::RefreshItemSlotPrefab);
    }
}

void UIBaseListItemSlots::RefreshItemSlotPrefab() {
    int slot = FirstSlot();
    for (const Ref<BaseItemSlotButtonScript>& button : listItemSlotPrefabs) {
        // With FirstSlot() at 20, the buttons get 20, 21, 22 and so on.
        button->ItemSlotIndex = slot++;
        const ItemDataRuntime* record = button->RuntimeItemData();
        button->SetData(record);
        button->SetActive(record != nullptr);
    }
}

void UIHandItemSlots::Describe(Type<UIHandItemSlots>& type) {
    type.Base<UIBaseListItemSlots>();
}

void UIQuestBagItemSlots::Describe(Type<UIQuestBagItemSlots>& type) {
    type.Base<UIBaseListItemSlots>();
}

void UIQuestBagItemSlots::SortItem(ItemSortTypeEnum sortType) {
    InventoryManager::Instance()->SortItem(InventoryTypeEnum::QuestBag, sortType);
    RefreshItemSlotPrefab();
}

void UIChestItemSlots::Describe(Type<UIChestItemSlots>& type) {
    type.Base<UIBaseListItemSlots>();
}

void UIChestItemSlots::SubOrUnsubEvent(bool subscribe) {
    // The chest is remembered so that unsubscribing reaches the same one, even if the selection
    // has changed or been cleared by then.
    if (subscribe) shownChest = ChestSceneInstance::Instance()->CurrChessSelected();
    if (!shownChest) return;
    for (Chest::SlotEvent* event : {&shownChest->onListChestItemAdded, &shownChest->onListChestItemDestroyed,
                                    &shownChest->onListChestItemMoved}) {
        event->RemoveOwner(this);
        if (subscribe) event->Add(this, &UIChestItemSlots::RefreshItemSlotPrefab);
    }
}

}  // namespace pundo
