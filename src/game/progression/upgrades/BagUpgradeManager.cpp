#include "game/progression/upgrades/BagUpgradeManager.h"

#include "engine/core/Lists.h"
#include "engine/data/Type.h"
#include "game/items/inventory/InventoryManager.h"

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
    for (int tier = 0; tier <= currTier && tier < Count(tiers); ++tier) slots += tiers[tier].slotAddition;
    return slots;
}

void BagUpgradeManager::Load(int tier) {
    currTier = tier < Count(tiers) ? tier : 0;
    RefreshBagSlotAmount();
}

void BagUpgradeManager::RefreshBagSlotAmount() const {
    const auto inventory = InventoryManager::Instance();
    const int missing = GetCurrTierBagSlotAmount() - inventory->SaveListItemSlotAmount(InventoryTypeEnum::GlobalBag);
    if (missing > 0) inventory->AddSlotAmount(missing, InventoryTypeEnum::GlobalBag);
}

}  // namespace pundo
