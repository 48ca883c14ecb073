#pragma once

#include "game/business_day/BusinessManager.h"
#include "game/kitchen/broth/BrothBuffManager.h"
#include "game/kitchen/broth_table/KuahMiniGameTable.h"
#include "game/kitchen/broth_table/PapanPotong.h"
#include "game/progression/BusinessFeatureIDEnum.h"
#include "game/save/OfflineDataManager.h"
#include "support/driver/Driver.h"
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

    static void StepUpToTable(Driver& driver) {
        driver.WalkTo(Vec3(1.5f, 0, 18.1f), 0.4f);
        driver.LookAt("Broth Table Front");
        driver.Press("Interact");
        driver.Wait(1.2f);
    }

    static void Chop(Driver& driver) {
        for (int i = 0; i < 10 && Table().papanPotong->CurrentState() == Slicing::StartSlicing; ++i) {
            driver.TapAt({640, 300});
        }
    }

    static void SliceAll(Driver& driver) {
        driver.Tap("Cutting Board");
        for (int left = Table().papanPotong->GetCurrentIngredientCount(); left > 0; --left) {
            Chop(driver);
            driver.Swipe({800, 300}, {500, 300});
            driver.Wait(0.9f);
        }
        driver.Wait(1);
    }
};

}  // namespace pundo
