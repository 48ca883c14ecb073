#include <gmock/gmock.h>

#include "game/combat/thugs/EnemySpawner.h"
#include "game/events/anomaly/PundoAnomalyManager.h"
#include "game/events/aura/PengusirHantu.h"
#include "game/events/aura/PengusirLalat.h"
#include "game/items/inventory/InventoryManager.h"
#include "game/items/world/PickablesScript.h"
#include "playthroughs/long/errands/MeetThugs.h"
#include "playthroughs/long/errands/NightCreature.h"
#include "playthroughs/long/errands/Repellers.h"
#include "playthroughs/long/errands/VisitBackroom.h"
#include "support/game/DayTest.h"
#include "support/game/play/Stallkeeper.h"

namespace pundo {
namespace {

// The long playthrough's errands for the town's nuisances, each from the state of the game where it first acts, as the
// day loop offers it: due, done by input, and then no longer due.
class EventErrands : public DayTest {
protected:
    Stallkeeper player{*this};
};

TEST_F(EventErrands, TheRepellersAreBoughtAndSetInTheirPlacesOnceTheRankCallsForThem) {
    // As far on as the lessons have come by the fourth rank.
    StartGame({.money = 300000,
               .day = 8,
               .rank = 4,
               .lessons = {"tutor-beli-kursi", "tutor-skill", "tutor-ach", "tutor-tools", "tutorial-kaldu",
                           "tutorial-blueprint", "tutorial-upgrade", "tutorial-beli-meja", "tutorial-bills",
                           "tutor-feature-minuman", "tutor-feature-kerupuk"}});
    Repellers errand;
    ASSERT_TRUE(errand.Due());
    EXPECT_FALSE(errand.Finished());
    EXPECT_EQ(errand.Run(player), "bought the fly-repeller, bought the ghost-repeller");
    EXPECT_FALSE(errand.Due());
    EXPECT_TRUE(errand.Finished());
    EXPECT_EQ(Money(), 300000 - 15000 - 45000);
    const auto placed = [](const auto& repeller, Vec3 place) {
        return repeller->template Get<PickablesScript>()->IsPlaced() &&
               FlatDistance(repeller->Position(), place) < 0.5f;
    };
    EXPECT_TRUE(placed(Scenes::Find<PengusirLalat>(), Stallkeeper::kFlyRepellerPlace));
    EXPECT_TRUE(placed(Scenes::Find<PengusirHantu>(), Stallkeeper::kGhostLampPlace));
}

TEST_F(EventErrands, TheThugIsPaidOneMorningAndBeatenTheNext) {
    StartGame({.money = 20000, .day = MeetThugs::kPayDay - 1});
    MeetThugs errand;
    player.driver.WaitUntil("a thug is at his spot", [] {
        return static_cast<bool>(Scenes::FindObject("Thug Spot West")->Get<SpawnerPreman>()->SpawnedEnemy());
    });
    EXPECT_FALSE(errand.Due()) << "not yet";
    // Nobody met him: he stands there the next morning still.
    PassNight();
    player.driver.WaitUntil("the thug is due", [&] { return errand.Due(); });
    EXPECT_THAT(errand.Run(player), testing::StartsWith("paid the thug"));
    EXPECT_LT(Money(), 20000);
    EXPECT_FALSE(errand.Due());
    const float paid = Money();
    player.driver.WaitUntil(
        "he has walked off", [] { return !Scenes::FindObject("Thug Spot West")->Get<SpawnerPreman>()->SpawnedUnit(); },
        30);
    PassNight();
    player.driver.WaitUntil("the next thug is at his spot", [&] { return errand.Due(); });
    EXPECT_EQ(errand.Run(player), "beat the thug, 0 Lp");
    EXPECT_EQ(Money(), paid);
    EXPECT_FALSE(errand.Due());
    PassNight();
    EXPECT_TRUE(errand.Finished());
}

TEST_F(EventErrands, TheBackRoomIsVisitedOnceForItsLantern) {
    StartGame({.money = 200000, .day = 3});
    VisitBackroom errand;
    ASSERT_TRUE(errand.Due());
    EXPECT_EQ(errand.Run(player), "bought the back room's lantern, 40000 Lp");
    EXPECT_TRUE(errand.Finished());
    EXPECT_FALSE(errand.Due());
    EXPECT_TRUE(Scenes::FindObject("Old Garage/Backroom Door")) << "one purchase leaves the door standing";
}

TEST_F(EventErrands, TheNightCreatureIsBroughtDownAfterTheShift) {
    StartGame({.day = 4, .rank = 3});
    SetHour(19.2f);
    NightCreature errand;
    EXPECT_FALSE(errand.Due());
    Scenes::Find<PundoAnomalyManager>()->SpawnNpc();
    Step(2);
    ASSERT_TRUE(errand.Due());
    EXPECT_EQ(errand.Run(player), "brought down the night's creature");
    EXPECT_FALSE(errand.Due());
}

}  // namespace
}  // namespace pundo
