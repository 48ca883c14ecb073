/*
 * Turns the saved bag tier into a number of slots and grows the player's bag to match. Loading
 * sets the tier first and then compares the slots it grants with those the inventory has, adding
 * the difference. The tier is stored as an index into the tier list.
 */
#include "game/progression/upgrades/BagUpgradeManager.h"

#include "engine/core/Lists.h"
#include "engine/data/Type.h"
#include "game/items/inventory/InventoryManager.h"
#include "game/save/OfflineDataManager.h"
#include "game/save/SavedSection.h"

namespace pundo {

void BagTierClass::Describe(Type<BagTierClass>& type) {
    type.Field("slotAddition", &BagTierClass::slotAddition);
    type.Field("unlockPrice", &BagTierClass::unlockPrice);
}

void BagUpgradeManager::Describe(Type<BagUpgradeManager>& type) {
    type.Field("tiers", &BagUpgradeManager::tiers);
}

int BagUpgradeManager::GetCurrTierBagSlotAmount() const {
    int slots = 0;
    // Tiers are cumulative: additions of 4, 2 and 2 at tier 1 give 6 slots. An empty list gives 0.
    for (int tier = 0; tier <= currTier && tier < Count(tiers); ++tier) slots += tiers[tier].slotAddition;
    return slots;
}

void BagUpgradeManager::Load(int tier) {
    // A tier past the end of the list falls back to the first.
    currTier = tier < Count(tiers) ? tier : 0;
    RefreshBagSlotAmount();
}

void BagUpgradeManager::RefreshBagSlotAmount() const {
    const auto inventory = InventoryManager::Instance();
    const int missing = GetCurrTierBagSlotAmount() - inventory->SaveListItemSlotAmount(InventoryTypeEnum::GlobalBag);
    // Slots are only ever added, so a bag that is already larger keeps its size, and loading again
    // adds nothing twice.
    if (missing > 0) inventory->AddSlotAmount(missing, InventoryTypeEnum::GlobalBag);
}

namespace {

// Its part of the saved game (save/SavedSection.h).
[[maybe_unused]] const bool savedSection = SavedSections::Add({
    .place = "bag-upgrade",
    .load =
        [](OfflineDataManager& save) {
            if (const auto bag = BagUpgradeManager::Existing()) bag->Load(save.bagUpgradeTier);
        },
    .gather =
        [](OfflineDataManager& save) {
            if (auto bag = BagUpgradeManager::Existing()) save.bagUpgradeTier = bag->Save();
        },
});

}  // namespace

}  // namespace pundo
