#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Sprite.h"

namespace pundo {

class BuildItem;
template <class T>
class Type;

// One row of a drop table.
struct Chances {
    static void Describe(Type<Chances>& type);

    // Empty when the row has no items.
    Ref<BuildItem> PickItem() const;

    std::vector<Ref<BuildItem>> item;
    int chance = 0;        // the row is chosen when what is left of the roll is at most this
    float trueChance = 0;  // its share of the total, taken off the roll when the row is passed
    int rarity = 0;        // the rarity's number
    // A row that stands for a list of its own shows this picture among a spot's prizes.
    bool useSpecificItemList = false;
    Sprite specificRewardSprite;
};

// Weighted rows of items to draw one from.
struct ItemDropChances {
    static void Describe(Type<ItemDropChances>& type);

    float totalChances() const;
    // Null when the roll passes every row.
    const Chances* RowFor(float roll) const;
    const Chances* GetRandomRow() const;
    Ref<BuildItem> GetRandomItem() const;
    // Every row's items in order, duplicates kept.
    std::vector<Ref<BuildItem>> GetRewardList() const;

    std::vector<Chances> itemChances;
};

// A table that sometimes takes the place of its owner's usual one.
struct SpecialItemDropChances : ItemDropChances {
    static void Describe(Type<SpecialItemDropChances>& type);

    int chances = 0;  // percent
};

}  // namespace pundo
