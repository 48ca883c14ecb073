#pragma once

#include <string>

#include "engine/data/Type.h"

namespace pundo {

enum class InventoryTypeEnum;

enum class AddItemToEnum { Bag, QuestBag };
enum class RemoveItemFromEnum { All, Hotbar, Bag, QuestBag };

// Items that a quest gives or takes. What does not fit is lost, and an unknown item is passed over.
struct ItemToAddRemove {
    static void Describe(Type<ItemToAddRemove>& type);

    void Add() const;
    void AddTo(InventoryTypeEnum inventory) const;
    // The amount is taken from each of the inventories that it names.
    void Remove() const;

    std::string itemID;
    int amount = 1;            // pieces
    std::string itemProperty;  // only for a single item
    bool showPopUpWhenAdd = false;
    AddItemToEnum addItemTo = AddItemToEnum::Bag;
    bool removeAllInstanceOfItems = false;
    RemoveItemFromEnum removeItemFrom = RemoveItemFromEnum::All;
};

}  // namespace pundo
