#include <gmock/gmock.h>

#include "game/combat/thugs/EnemySpawner.h"
#include "game/customers/FloatingMoney.h"
#include "game/events/anomaly/PundoAnomalyManager.h"
#include "game/events/aura/PengusirHantu.h"
#include "game/events/aura/PengusirLalat.h"
#include "game/events/core/GameEventManager.h"
#include "game/events/kinds/EventTuyul.h"
#include "game/items/inventory/InventoryManager.h"
#include "game/items/world/PickablesScript.h"
#include "game/progression/Ledger.h"
#include "game/ui/tips/OneTimePopUpTypeEnum.h"
#include "playthroughs/long/errands/EveryNuisance.h"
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

// The Tuyul comes only by night, when the player is mostly asleep: while he has still to come, the player stays up at
// the stall after the shift, until bedtime or until he has come, been seen off by the lamp and had his money picked up.
// The run waits until every kind of nuisance has been dealt with once.
TEST_F(EventErrands, ThePlayerStaysUpForTheTuyulAndTheRunWaitsForEveryNuisance) {
    StartGame({.money = 12345, .day = 12, .rank = 4, .prepare = [](OfflineDataManager& save) {
                   save.oneTimePopUpShown.push_back(static_cast<int>(OneTimePopUpTypeEnum::Tuyul));
               }});
    const Ref<PengusirLalat> flyRepeller = Place("fly-repeller", Stallkeeper::kFlyRepellerPlace)->Get<PengusirLalat>();
    Step(1);
    EveryNuisance errand;
    EXPECT_THAT(EveryNuisance::Unmet(),
                testing::UnorderedElementsAre("arsonist-kid", "customer-kabur", "bowl-thief", "stock-thief",
                                              "item-thief", "bombi", "pyromaniac", "lalat", "kuntilanak", "tuyul"));
    EXPECT_FALSE(errand.Finished());
    SetHour(4.5f);
    EXPECT_FALSE(errand.Due()) << "no lamp to see him off with";
    Place("ghost-repeller", Stallkeeper::kGhostLampPlace);
    ASSERT_TRUE(errand.Due());
    // Sure to come, but not before his first interval of the night is up.
    EventTuyul& tuyul = *GameEventManager::Existing()->GetEvent<EventTuyul>();
    tuyul.chances = 100;
    EXPECT_THAT(errand.Run(player), testing::MatchesRegex("stayed up till 05:0[0-9]"));
    EXPECT_FALSE(errand.Due()) << "bedtime";

    // The next night his interval runs on from where it stood, some hours of the clock. The player comes from the
    // night market's square, too far from the lamp to light it before he reaches the till.
    player.driver.WalkTo(Vec3{0, 0, -33}, 2);
    SetHour(19.5f);
    ASSERT_TRUE(errand.Due());
    EXPECT_THAT(errand.Run(player), testing::MatchesRegex("stayed up and saw off a tuyul at [0-9][0-9]:[0-9][0-9]"));
    EXPECT_TRUE(Scenes::FindAll<FloatingMoney>().empty()) << "the money he let fall";
    EXPECT_EQ(Money(), 12345);
    EXPECT_FALSE(errand.Due());
    EXPECT_THAT(EveryNuisance::Unmet(), testing::Not(testing::Contains("tuyul")));

    for (const auto stat :
         {BusinessStatTypeEnum::ArsonistKid, BusinessStatTypeEnum::CustomerKabur, BusinessStatTypeEnum::BowlThief,
          BusinessStatTypeEnum::StockThief, BusinessStatTypeEnum::ItemThief, BusinessStatTypeEnum::Bombi,
          BusinessStatTypeEnum::PyromaniacLady, BusinessStatTypeEnum::Kunti})
        Ledger::AddStat(stat);
    EXPECT_THAT(EveryNuisance::Unmet(), testing::ElementsAre("lalat")) << "the fly repeller has not been used";
    flyRepeller->ToggleActivate(true);
    Step(1);
    flyRepeller->ToggleActivate(false);
    EXPECT_TRUE(errand.Finished());
}

}  // namespace
}  // namespace pundo
