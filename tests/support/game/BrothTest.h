#pragma once

#include "game/business_day/BusinessManager.h"
#include "game/kitchen/broth/BrothBuffManager.h"
#include "game/kitchen/broth_table/KuahMiniGameTable.h"
#include "game/kitchen/broth_table/PapanPotong.h"
#include "game/progression/BusinessFeatureIDEnum.h"
#include "game/progression/ProgressionSaveData.h"
#include "game/save/OfflineDataManager.h"
#include "support/game/DiningTest.h"

namespace pundo {

// The stall with its broth table, and a pot whose broth lasts three days.
class BrothTest : public DiningTest {
protected:
    using Slicing = PapanPotong::SlicingMiniGameState;

    static KuahMiniGameTable& Table() { return *KuahMiniGameTable::Existing(); }
    static BrothBuffManager& Buffs() { return *BrothBuffManager::Existing(); }

    // The broth table, and neither drinks nor crackers yet.
    void Complete(GameStart& start) override {
        start.prepare = [then = std::move(start.prepare)](OfflineDataManager& save) {
            save.Part<ProgressionSaved>().businessFeatureUnlockedList = {
                {static_cast<int>(BusinessFeatureIDEnum::PotKaldu), 1},
                {static_cast<int>(BusinessFeatureIDEnum::Drink), 0},
                {static_cast<int>(BusinessFeatureIDEnum::Kerupuk), 0}};
            if (then) then(save);
        };
    }
};

}  // namespace pundo
