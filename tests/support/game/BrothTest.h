#pragma once

#include "game/business_day/BusinessManager.h"
#include "game/kitchen/broth/BrothBuffManager.h"
#include "game/kitchen/broth_table/KuahMiniGameTable.h"
#include "game/kitchen/broth_table/PapanPotong.h"
#include "game/progression/BusinessFeatureIDEnum.h"
#include "game/save/OfflineDataManager.h"
#include "support/game/DiningTest.h"

namespace pundo {

// The stall with its broth table, and a pot whose broth lasts three days.
class BrothTest : public DiningTest {
protected:
    using Slicing = PapanPotong::SlicingMiniGameState;

    static KuahMiniGameTable& Table() { return *KuahMiniGameTable::Existing(); }
    static BrothBuffManager& Buffs() { return *BrothBuffManager::Existing(); }

    void StartKitchen(float money = 50000, int rank = 1, int moreSeats = 0) {
        StartStall(moreSeats, {.money = money, .rank = rank, .prepare = [](OfflineDataManager& save) {
                                   save.businessFeatureUnlockedList = {
                                       {static_cast<int>(BusinessFeatureIDEnum::PotKaldu), 1},
                                       {static_cast<int>(BusinessFeatureIDEnum::Drink), 0},
                                       {static_cast<int>(BusinessFeatureIDEnum::Kerupuk), 0}};
                               }});
        BusinessManager::Instance()->SetIsBusinessOpen(false);
    }
};

}  // namespace pundo
