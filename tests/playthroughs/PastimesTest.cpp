#include <fmt/format.h>

#include <map>

#include "game/devices/delivery/DeliverySystem.h"
#include "game/framework/GameInputManager.h"
#include "game/items/world/PlacedObjectStorage.h"
#include "game/player/hands/HeldObject.h"
#include "game/quests/core/QuestManager.h"
#include "playthroughs/long/errands/CatchAFish.h"
#include "playthroughs/long/errands/FeedABird.h"
#include "playthroughs/long/errands/GameOnTheCourt.h"
#include "playthroughs/long/errands/GrowACabbage.h"
#include "playthroughs/long/errands/LiftAtTheGym.h"
#include "playthroughs/long/errands/NightAtTheCasino.h"
#include "playthroughs/long/errands/OpenALootBox.h"
#include "playthroughs/long/errands/RenameTheStore.h"
#include "playthroughs/long/errands/SellPrizes.h"
#include "playthroughs/long/errands/TakeASelfie.h"
#include "support/game/DayTest.h"
#include "support/game/play/ByHand.h"
#include "support/game/play/Stallkeeper.h"

namespace pundo {
namespace {

// What the long playthrough does for fun beside its daily round, each from a morning or an evening at the stall as the
// run finds it: not yet on the day before its own, then done from the stall and back with empty hands, and no longer
// due once done, also after a restart.
struct Pastime {
    std::string name;
    std::function<std::unique_ptr<Errand>()> make;
    int day;      // the first on which it is due
    float hour;   // of the clock when it is offered
    float money;  // Lp in the purse
    // For what the game keeps no lasting record of, the day alone says that it is done: not till the next one. Some
    // may not even tell that they were done today.
    bool doneByTheDay = false;
    bool dueAllDay = false;
};

void PrintTo(const Pastime& pastime, std::ostream* out) {
    *out << pastime.name;
}

// Pictures, in every language, of each moment that the test player tells of, but for the tips and the talk, which the
// places' own playthroughs picture.
void PictureEverything(Stallkeeper& player, ByHand& hand, std::string_view pastime) {
    player.onSight = [&hand, pastime = std::string(pastime),
                      seen = std::map<std::string, int>()](std::string_view what) mutable {
        if (what == "tip" || what == "line" || what == "reward" || what == "unpacked") return;
        const int count = seen[std::string(what)]++;
        hand.ShootInEveryLanguage(
            fmt::format("pastime-{}-{}{}", pastime, what, count ? fmt::format("-{}", count) : ""));
    };
}

class Pastimes : public DayTest, public testing::WithParamInterface<Pastime> {};

TEST_P(Pastimes, AreDoneOnceFromTheStallWhenTheirDayHasCome) {
    const Pastime& pastime = GetParam();
    // With the lessons of the first days done, as the long run has them by then, so that none holds the PC.
    StartGame({.money = pastime.money,
               .day = pastime.day - 1,
               .lessons = {"tutor-beli-kursi", "tutor-skill", "tutor-ach", "tutor-tools", "tutorial-kaldu",
                           "tutorial-bills", "tutorial-blueprint", "tutorial-upgrade", "tutorial-beli-meja"}});
    ASSERT_TRUE(WaitUntil([] { return PlacedObjectStorage::Existing()->IsFinishLoading(); }, 5));
    const auto errand = pastime.make();
    SetHour(pastime.hour);
    EXPECT_FALSE(errand->Due()) << "not before its day";
    PassNight();
    SetHour(pastime.hour);
    // The casino's door opens a moment after nightfall.
    ASSERT_TRUE(WaitUntil([&] { return errand->Due(); }, 3))
        << "lesson: " << QuestManager::TrackedID(QuestType::Tutorial);
    Stallkeeper player(*this);
    ByHand hand(player.driver, Scheme::KeyboardAndMouse);
    PictureEverything(player, hand, pastime.name);
    std::string did;
    try {
        did = errand->Run(player);
    } catch (const DriverError&) {
        player.driver.Screenshot("pastime-failure-" + pastime.name);
        throw;
    }
    fmt::print("{}: {}\n", errand->Name(), did);
    EXPECT_FALSE(did.empty());
    if (!pastime.dueAllDay) {
        EXPECT_FALSE(errand->Due());
    }
    EXPECT_FALSE(GameInputManager::Instance()->IsInUIPanel()) << "no screen is left open";
    player.driver.WalkTo("Open Sign", 1);  // and the player walks back to the stall
    SaveAndRestart();
    if (pastime.doneByTheDay) PassNight();
    EXPECT_TRUE(pastime.make()->Finished()) << "the game keeps what shows it done";
}

INSTANTIATE_TEST_SUITE_P(
    , Pastimes,
    testing::Values(Pastime{"Fishing", [] { return std::make_unique<CatchAFish>(); }, 2, 7, 0},
                    Pastime{"Gym", [] { return std::make_unique<LiftAtTheGym>(); }, 3, 7, 150000},
                    Pastime{"Court", [] { return std::make_unique<GameOnTheCourt>(); }, 4, 7, 0},
                    Pastime{"Selfie", [] { return std::make_unique<TakeASelfie>(); }, 5, 7, 0},
                    Pastime{"StoreName", [] { return std::make_unique<RenameTheStore>(); }, 6, 7, 150000},
                    Pastime{"Crate", [] { return std::make_unique<OpenALootBox>(); }, 7, 7, 150000, true, true},
                    Pastime{"Casino", [] { return std::make_unique<NightAtTheCasino>(); }, 3, 19.3f, 150000, true}),
    [](const testing::TestParamInfo<Pastime>& info) { return info.param.name; });

// What takes more than a morning: done each morning that it is due, until it is done.
class SlowPastimes : public DayTest {
protected:
    std::vector<std::string> EveryMorning(Stallkeeper& player, Errand& errand, int mornings) {
        std::vector<std::string> done;
        for (int morning = 0; morning < mornings && !errand.Finished(); ++morning) {
            if (errand.Due()) {
                try {
                    done.push_back(errand.Run(player));
                    player.driver.WalkTo("Open Sign", 1);
                } catch (const DriverError&) {
                    player.driver.Screenshot(fmt::format("pastime-failure-{}", errand.Name()));
                    throw;
                }
            }
            EXPECT_FALSE(errand.Due()) << "once a morning";
            PassNight();
            StepSeconds(1);
        }
        return done;
    }
};

// The farm over the mornings it takes: the land bought, a seed ordered, planted and watered; watered on the two
// mornings after; and picked on the fourth, after which nothing is left to do, also after a restart.
TEST_F(SlowPastimes, TheFarmIsBoughtPlantedWateredEachMorningAndPicked) {
    StartGame({.money = 800000,
               .day = 3,
               .rank = 3,
               .lessons = {"tutor-beli-kursi", "tutor-skill", "tutor-ach", "tutor-tools", "tutorial-bills"}});
    ASSERT_TRUE(WaitUntil([] { return PlacedObjectStorage::Existing()->IsFinishLoading(); }, 5));
    Stallkeeper player(*this);
    ByHand hand(player.driver, Scheme::KeyboardAndMouse);
    PictureEverything(player, hand, "farm");
    GrowACabbage farm;
    EXPECT_FLOAT_EQ(farm.Spends(), 400000 + 15000) << "the land and the seed, for the run to spare";
    const std::vector<std::string> mornings = EveryMorning(player, farm, 6);
    ASSERT_EQ(mornings.size(), 4u) << testing::PrintToString(mornings);
    EXPECT_TRUE(mornings[0].starts_with("bought the land, planted a cabbage, watered it")) << mornings[0];
    EXPECT_EQ(mornings[3], "picked the cabbage");
    EXPECT_EQ(farm.Spends(), 0);
    EXPECT_LT(Money(), 800000 - 400000 - 15000 + 1);
    SaveAndRestart();
    ASSERT_TRUE(WaitUntil([] { return PlacedObjectStorage::Existing()->IsFinishLoading(); }, 5));
    EXPECT_TRUE(GrowACabbage().Finished()) << "the cabbage stays on the farm";
}

// The poles at the fifth rank, with the bird lesson that comes then: the poles and a bird bought and its food ordered
// on one morning, the bird fed on the next, when the food has come.
TEST_F(SlowPastimes, ABirdIsBoughtAndFedOnTheMorningItsFoodHasCome) {
    StartGame({.money = 1000000,
               .day = 12,
               .rank = 5,
               .lessons = {"tutor-beli-kursi", "tutor-skill", "tutor-ach", "tutor-tools", "tutorial-bills",
                           "tutor-feature-kerupuk"}});
    ASSERT_TRUE(WaitUntil([] { return PlacedObjectStorage::Existing()->IsFinishLoading(); }, 5));
    Stallkeeper player(*this);
    ByHand hand(player.driver, Scheme::KeyboardAndMouse);
    PictureEverything(player, hand, "bird");
    FeedABird bird;
    EXPECT_GT(bird.Spends(), 160000) << "the poles, a bird and its food, for the run to spare";
    const std::vector<std::string> mornings = EveryMorning(player, bird, 4);
    ASSERT_EQ(mornings.size(), 2u) << testing::PrintToString(mornings);
    EXPECT_TRUE(mornings[0].starts_with("bought the poles, bought a bird, ordered its food")) << mornings[0];
    EXPECT_EQ(mornings[1], "fed the bird");
    EXPECT_EQ(bird.Spends(), 0);
    SaveAndRestart();
    EXPECT_TRUE(FeedABird().Finished());
}

// A prize that comes in a crate, as a guitar from the market's stalls does, is unpacked and sold at the junk dealer's
// basket on the morning it comes, and no crate of it is left at the delivery spot.
TEST_F(SlowPastimes, APrizeThatComesInACrateIsSoldAtTheJunkBasket) {
    StartGame({.money = 50000, .day = 4, .lessons = {"tutor-beli-kursi", "tutor-skill", "tutor-ach", "tutor-tools"}});
    ASSERT_TRUE(WaitUntil([] { return PlacedObjectStorage::Existing()->IsFinishLoading(); }, 5));
    SellPrizes errand;
    EXPECT_FALSE(errand.Due()) << "nothing has come";
    DeliverySystem::Instance()->AddItemOnDelivery("guitar", 0);
    ASSERT_TRUE(WaitUntil([&] { return errand.Due(); }, 5)) << "the guitar's crate has come";
    Stallkeeper player(*this);
    const float before = Money();
    const std::string did = errand.Run(player);
    EXPECT_TRUE(did.starts_with("sold the prizes guitar")) << did;
    EXPECT_GT(Money(), before) << "the basket pays for it";
    EXPECT_FALSE(HeldObject());
    EXPECT_FALSE(errand.Due());
    EXPECT_TRUE(errand.Finished());
}

}  // namespace
}  // namespace pundo
