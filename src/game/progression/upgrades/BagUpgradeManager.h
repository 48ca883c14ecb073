#pragma once

#include "game/framework/ItemPrice.h"
#include "game/framework/Singleton.h"

namespace pundo {

// One step in the size of the bag.
struct BagTierClass {
    static void Describe(Type<BagTierClass>& type);

    int slotAddition = 0;  // slots
    ItemPrice unlockPrice;
};

// Keeps the saved bag tier, and sees to it that the bag has the slots which the tiers up to it add. How many of them
// can be used is up to the business feature Bag.
class BagUpgradeManager : public SingletonSceneSpecific<BagUpgradeManager> {
public:
    static void Describe(Type<BagUpgradeManager>& type);

    int GetCurrTierBagSlotAmount() const;
    int Save() const { return currTier; }
    void Load(int tier);

private:
    void RefreshBagSlotAmount() const;

    std::vector<BagTierClass> tiers;
    int currTier = 0;  // index of the bag's upgrade
};

}  // namespace pundo
