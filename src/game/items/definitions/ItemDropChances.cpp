/*
 * Draws items from weighted rows in two steps: a roll picks the row, then a second pick takes one
 * of that row's items. The roll runs over the sum of the trueChance values, so the weights need
 * not add up to 100.
 */
#include "game/items/definitions/ItemDropChances.h"

#include "engine/core/Random.h"
#include "engine/data/Type.h"
#include "game/items/definitions/BuildItem.h"

namespace pundo {

void Chances::Describe(Type<Chances>& type) {
    type.Field("item", &Chances::item);
    type.Field("chance", &Chances::chance);
    type.Field("trueChance", &Chances::trueChance);
    type.Field("rarity", &Chances::rarity);
    type.Field("useSpecificItemList", &Chances::useSpecificItemList);
    type.Field("specificRewardSprite", &Chances::specificRewardSprite);
}

Ref<BuildItem> Chances::PickItem() const {
    return item.empty() ? nullptr : Random::Pick(item);
}

void ItemDropChances::Describe(Type<ItemDropChances>& type) {
    type.Field("itemChances", &ItemDropChances::itemChances);
}

float ItemDropChances::totalChances() const {
    float total = 0;
    for (const Chances& row : itemChances) total += row.trueChance;
    return total;
}

// Walks the rows in order, taking each passed row's share off the roll. With two rows whose chance
// and trueChance are both 10 and then 30, a roll of 25 passes the first, leaves 15 and picks the
// second. The pointer leads into itemChances and holds only while that list is unchanged.
const Chances* ItemDropChances::RowFor(float roll) const {
    for (const Chances& row : itemChances) {
        if (roll <= static_cast<float>(row.chance)) return &row;
        roll -= row.trueChance;
    }
    return nullptr;
}

const Chances* ItemDropChances::GetRandomRow() const {
    return RowFor(Random::Real(0, totalChances()));
}

Ref<BuildItem> ItemDropChances::GetRandomItem() const {
    const Chances* row = GetRandomRow();
    // Null can mean that no row was chosen or that the chosen row has no items.
    return row ? row->PickItem() : nullptr;
}

std::vector<Ref<BuildItem>> ItemDropChances::GetRewardList() const {
    std::vector<Ref<BuildItem>> rewards;
    for (const Chances& row : itemChances) rewards.insert(rewards.end(), row.item.begin(), row.item.end());
    return rewards;
}

void SpecialItemDropChances::Describe(Type<SpecialItemDropChances>& type) {
    type.Base<ItemDropChances>();
    type.Field("chances", &SpecialItemDropChances::chances);
}

}  // namespace pundo
