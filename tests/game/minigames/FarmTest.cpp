/*
 * Plays the farming minigame in a running game, from buying the land to finding the produce again
 * after a restart. The Farm fixture starts a game with the land unlocked and supplies steps such
 * as standing at a plot, pouring and filling the bag. FarmByHand runs one long day-by-day test
 * through a device's input, once per input scheme, while the other tests mostly call the plots and
 * managers directly to reach edge cases. Time moves only through steps and nights, so each check
 * comes after the step or night that brings about the state it reads.
 */
#include "engine/ui/Rect.h"
#include "game/business_day/BusinessDaySaveData.h"
#include "game/business_day/weather/WeatherSystem.h"
#include "game/framework/GameInputManager.h"
#include "game/items/world/PickablesScript.h"
#include "game/minigames/farming/FarmVisuals.h"
#include "game/minigames/farming/FarmingInteractions.h"
#include "game/minigames/farming/Land.h"
#include "game/minigames/farming/LandManager.h"
#include "game/minigames/farming/Plant.h"
#include "game/minigames/farming/PlantSystem.h"
#include "game/player/tools/watering/Wateringcan.h"
#include "game/progression/ProgressionSaveData.h"
#include "game/progression/upgrades/BusinessUpgradeManager.h"
#include "support/HeardSounds.h"
#include "support/driver/Driver.h"
#include "support/game/PlayerTest.h"
#include "support/game/play/Stallkeeper.h"

namespace pundo {
namespace {

using State = Plant::PlantState;

constexpr const char* kPour = "Main Interact Held Pickable";

class Farm : public PlayerTest {
protected:
    // With the land bought at its first tier, which gives one plot.
    void StartFarm(GameStart start = {}) {
        // The caller's hook is copied out before start.prepare is replaced, or it would be lost.
        // It runs after the land entry is added, so a test can add to or change the save that
        // already has the land.
        auto prepare = start.prepare;
        // Raises a low rank to 3 and leaves a higher one alone: a start with rank 5 stays at 5.
        start.rank = std::max(start.rank, 3);
        start.prepare = [prepare](OfflineDataManager& save) {
            // The second value is the tier, counted from 0, so an entry with 0 is bought land at
            // its first tier. Without an entry the land is unbought and no plot is active.
            save.Part<ProgressionSaved>().businessFeatureUnlockedList.push_back(
                {static_cast<int>(BusinessFeatureIDEnum::Land), 0});
            if (prepare) prepare(save);
        };
        StartGame(std::move(start));
    }

    // Looks the manager up on every call, so Plot() can be used again after SaveAndRestart without
    // holding on to a plot from before it.
    static Ref<Land> Plot(int i = 0) { return LandManager::Existing()->Lands().at(i); }
    // Reads the stage from the plant in the scene and not from the plot's record, so a check on it
    // covers what the player would see.
    static State Stage(int i = 0) { return Plot(i)->Object()->FindChild("Plant")->Get<Plant>()->currentState; }

    // In front of the plot, looking down at its bed.
    void StandAtPlot(int i = 0) {
        // Stands 2.4 units back along z with a heading of 0, which puts the bed straight ahead.
        // The angle of 38 tilts the view down to it.
        const Vec3 bed = Plot(i)->Object()->Position();
        Stand(bed + Vec3(0, 0, -2.4f), 0, 38);
    }

    // Gives the held item to what is in front, by the interaction key.
    void Interact() {
        Driver(*this, scheme).Press("Interact");
        WaitForHands();
        Step(2);
    }

    // Takes the can from the tool wheel and pours.
    void Water() {
        // A failed ASSERT returns only from this helper, with the failure recorded, and the
        // calling test runs on. It also requires the helper to return void.
        ASSERT_TRUE(Stallkeeper(*this, scheme).ChooseTool("Watering Can"));
        WaitForHands();
        Driver(*this, scheme).Hold(kPour, 1.2f);
        WaitForHands();
        StepSeconds(0.8f);
    }

    static std::vector<Ref<PickablesScript>> OnTheGround(std::string_view id) {
        std::vector<Ref<PickablesScript>> found;
        for (const auto& each : PlacedObjectStorage::Existing()->GroundItems()) {
            if (each->itemToPlace && each->itemToPlace->itemID == id) found.push_back(each);
        }
        return found;
    }

    // OnTheGround reads the storage as it stands, so this has to come first: until loading has
    // finished, an item may be absent from the list.
    void WaitForGroundItems() {
        ASSERT_TRUE(WaitUntil([] { return PlacedObjectStorage::Existing()->IsFinishLoading(); }, 5));
    }

    static void FillBag() {
        auto& bag = *InventoryManager::Instance();
        // Adds one item at a time until the bag reports full. The limit of 200 ends the loop if it
        // never does, and the assertion below then fails. A single kind of item is used so that
        // one DestroyItemTypeAll call clears it again.
        for (int i = 0; i < 200 && !bag.CheckInventoryIsFull(InventoryTypeEnum::GlobalBag); ++i) {
            bag.AddItem(Item("pupuk"), InventoryTypeEnum::GlobalBag, 1);
        }
        ASSERT_TRUE(bag.CheckInventoryIsFull(InventoryTypeEnum::GlobalBag));
    }

    Scheme scheme = Scheme::KeyboardAndMouse;
};

// The farm played through one kind of device: the keys and the mouse, or the pad alone.
class FarmByHand : public Farm, public testing::WithParamInterface<Scheme> {
protected:
    void Picture(std::string_view step) {
        // The scheme is part of the name so that the runs for the two devices do not share one
        // picture file.
        Driver(*this, scheme).Screenshot(fmt::format("farm-{}-{}", step, testing::PrintToString(GetParam())));
    }
};

TEST_F(Farm, PlotsWorkOnlyOnceTheLandIsBoughtAndOneMoreForEachTier) {
    // StartGame and not StartFarm, because the land has to begin unbought here.
    StartGame({.money = 2000000, .rank = 5});
    auto& upgrades = *BusinessUpgradeManager::Existing();
    const auto active = [] {
        return std::ranges::count_if(LandManager::Existing()->Lands(),
                                     [](const auto& land) { return land->Object()->IsActive(); });
    };
    EXPECT_EQ(active(), 0) << "an unbought feature reads as tier 0, and gives no plot";
    ASSERT_TRUE(upgrades.UnlockFeature(BusinessFeatureIDEnum::Land));
    EXPECT_EQ(active(), 1) << "in the same game";
    ASSERT_TRUE(WaitUntil(HasTheHandsBack, 10)) << "what the purchase shows never let the player go";
    ASSERT_TRUE(upgrades.UpgradeFeature(BusinessFeatureIDEnum::Land));
    EXPECT_EQ(active(), 2);
    // The upgrades reference dates from before this restart and is not used after it. The active()
    // lambda fetches the manager anew, so it counts the plots of the reloaded game.
    SaveAndRestart();
    EXPECT_EQ(active(), 2);
}

// Buy the land on the PC, then plant a three-day seed and water it on three days: seed, plant, second day, ripe. A dry
// day changes nothing, and a restart on the day of a watering keeps it watered.
TEST_P(FarmByHand, TheLandBoughtOnThePcGrowsAWateredSeedOneStageADayAndIsHarvestedIntoTheWorld) {
    // Must come first: every helper builds its Driver or Stallkeeper from this field, which
    // otherwise stays at keyboard and mouse.
    scheme = GetParam();
    StartGame({.money = 2000000,
               .rank = 3,
               .lessons = {"tutor-beli-kursi", "tutor-skill", "tutor-ach", "tutor-tools", "tutorial-bills"}});
    {
        Stallkeeper player(*this, scheme);
        player.BuyFeature("Land");
        EXPECT_TRUE(Plot()->Object()->IsActive()) << "the first plot works as soon as the land is bought";
        // The purchase shows the farm after a fade, and fades back to the desk.
        WatchWhatThePurchaseShows(player, fmt::format("farm-land-shown-{}", testing::PrintToString(GetParam())));
        player.driver.Screenshot(fmt::format("farm-land-bought-{}", testing::PrintToString(GetParam())));
    }
    StandAtPlot();
    Give("seed-kubis");
    Interact();
    // Fatal, because the checks below read through the record, which is null while nothing is
    // planted.
    ASSERT_NE(Plot()->Record(), nullptr) << "planted";
    EXPECT_EQ(Stage(), State::Seed);
    EXPECT_EQ(Plot()->Record()->plantKind.kind, KindOfPlant::Kubis);

    Picture("seed");
    Water();
    EXPECT_TRUE(Plot()->IsWatered());
    Picture("watered");
    const auto can = Held().Held<Wateringcan>();
    EXPECT_EQ(can->CurrentCapacity(), can->MaxCapacity() - 1) << "one charge for the plot";
    // A second pour on the same day. Had the plot accepted it, the can would be at two below its
    // maximum instead of one.
    Driver(*this, scheme).Hold(kPour, 1.2f);
    StepSeconds(0.8f);
    EXPECT_EQ(can->CurrentCapacity(), can->MaxCapacity() - 1) << "a watered plot refuses the can";

    SaveAndRestart();
    EXPECT_TRUE(Plot()->IsWatered()) << "the record keeps the day's watering";
    EXPECT_EQ(Stage(), State::Seed);
    PassNight();
    EXPECT_EQ(Stage(), State::Plant);
    EXPECT_FALSE(Plot()->IsWatered());

    // The days left run 3, 2 after the first watered night, still 2 after this dry one, then 1 and
    // 0 after the two watered nights below, where 0 is ripe.
    PassNight();
    EXPECT_EQ(Stage(), State::Plant) << "a dry day changes nothing";

    StandAtPlot();
    Water();
    PassNight();
    EXPECT_EQ(Stage(), State::PlantDay2);
    StandAtPlot();
    Water();
    PassNight();
    EXPECT_EQ(Stage(), State::Ripe);
    EXPECT_TRUE(Plot()->IsRipe());

    // The can is put away so that the interaction at the ripe plot is made without a tool in hand.
    Stallkeeper(*this, scheme).PutAwayTool();
    StandAtPlot();
    Picture("ripe");
    // A harvest needs room in the bag even though the produce is laid on the ground. With the bag
    // full it is refused with a notice and the plot stays ripe, so the same plot can be harvested
    // once the bag is cleared.
    FillBag();
    Interact();
    EXPECT_EQ(notices.back(), "popup-inventory-full");
    EXPECT_TRUE(Plot()->IsRipe());

    InventoryManager::Instance()->DestroyItemTypeAll("pupuk", InventoryTypeEnum::GlobalBag);
    StepSeconds(1);
    Interact();
    EXPECT_EQ(Stage(), State::Unplanted);
    EXPECT_EQ(PlantSystem::Existing()->SavePlantProgress().size(), 0u);
    WaitForGroundItems();
    ASSERT_EQ(OnTheGround("kubis").size(), 1u) << "the produce is laid down, not put in the bag";
    Picture("harvested");
    EXPECT_EQ(InventoryManager::Instance()->GetItemStock("kubis", InventoryTypeEnum::GlobalBag), 0);

    // The harvest saved the plot; a gathering save keeps the produce that lies there, as a placed item.
    SaveAndRestart();
    WaitForGroundItems();
    EXPECT_EQ(OnTheGround("kubis").size(), 1u);
    EXPECT_EQ(Stage(), State::Unplanted);
}

TEST_F(Farm, FertiliserTakesDaysOffAndTheStageFollowsPastHalfway) {
    StartFarm();
    auto& plot = *Plot();
    plot.PlantSeed(Item("seed-kubis"));
    // A tomato seed stands in for any item that does not fertilise. The count must stay at 3.
    plot.FertilizePlant(Item("seed-tomat"));
    EXPECT_EQ(plot.Record()->currentDuration, 3) << "what is no fertiliser is ignored";
    plot.FertilizePlant(Item("pupuk"));
    EXPECT_EQ(plot.Record()->currentDuration, 2);
    EXPECT_EQ(Stage(), State::Seed) << "above half of the grow time the stage waits for the next update";
    // The grow time is 3 days, so half is 1.5. The first fertiliser left 2, above half, and the
    // stage stayed; this one leaves 1, below half, and the stage changes at once, without a night.
    plot.FertilizePlant(Item("pupuk"));
    EXPECT_EQ(Stage(), State::PlantDay2);
    plot.FertilizePlant(Item("pupuk"));
    plot.FertilizePlant(Item("pupuk"));
    EXPECT_EQ(plot.Record()->currentDuration, -1) << "no floor";
    EXPECT_TRUE(plot.IsRipe());
    // Watering would normally take a day off overnight. On a ripe plot the count must stay at -1
    // and not go on to -2.
    plot.WaterLand();
    PassNight();
    EXPECT_TRUE(plot.IsRipe()) << "a ripe plot stays ripe through the night";
    EXPECT_EQ(plot.Record()->currentDuration, -1);
}

// The weather's day change comes before the clock's new day; its watering is for the new day's plots.
TEST_F(Farm, RainWatersTheNewDaysPlots) {
    StartFarm({.day = 6, .prepare = [](OfflineDataManager& save) {
                   save.Part<BusinessDaySaved>().weatherSaveData = {static_cast<int>(WeatherType::Raining), 0, 10};
               }});
    // Fatal, since nothing in this test waters the plot by hand and every later check depends on
    // the rain.
    ASSERT_EQ(WeatherSystem::Now(), WeatherType::Raining);
    auto& plot = *Plot();
    plot.PlantSeed(Item("seed-kubis"));
    EXPECT_TRUE(plot.IsWatered()) << "it rained this morning";
    StepSeconds(1);
    const auto soil = plot.Object()->GetInChildren<LandVisual>();
    const Color wet = soil->ShownColor();
    // The night has to use up yesterday's watering, taking 3 days to 2, and still leave the new
    // day's rain on the plot. If both were cleared together, the plot would be dry below.
    PassNight();
    EXPECT_EQ(Stage(), State::Plant) << "yesterday's rain counted for yesterday";
    EXPECT_TRUE(plot.IsWatered()) << "and it rains on the new day too";
    StepSeconds(1);
    EXPECT_EQ(soil->ShownColor(), wet) << "its soil dark as it was";
    PassNight();
    EXPECT_EQ(Stage(), State::PlantDay2);
}

// The soil darkens as its plot is watered and dries with the next day; a plot saved watered comes back dark.
TEST_F(Farm, TheSoilShowsTheDaysWatering) {
    StartFarm({.prepare = [](OfflineDataManager& save) {
        // The values are the plot's ID, the days left, the humidity, the seed's ID, the kind of
        // plant and whether it is watered today.
        save.landPlantList = {{"farm-plot-0", 2, 0, "seed-kubis", 0, true}};
    }});
    // Gives the soil time to reach its final colour. The colours are later compared for exact
    // equality, so a reading taken halfway through a change would fail.
    StepSeconds(1);
    const auto soil = Plot()->Object()->GetInChildren<LandVisual>();
    ASSERT_TRUE(soil);
    ASSERT_TRUE(Plot()->IsWatered());
    const Color loaded = soil->ShownColor();
    PassNight();
    StepSeconds(1);
    const Color dry = soil->ShownColor();
    // The margin demands a clear difference: a wet red value of 0.2 needs a dry one above 0.3.
    EXPECT_GT(dry.r, loaded.r * 1.5f) << "loaded watered, it was dark; a new day dries it";
    Plot()->WaterLand();
    StepSeconds(1);
    EXPECT_EQ(soil->ShownColor(), loaded) << "watered again";
}

TEST_F(Farm, SavedPlotsComeBackOnceAndUnknownSeedsAreSkipped) {
    StartFarm({.prepare = [](OfflineDataManager& save) {
        save.landPlantList = {{"farm-plot-0", 1, 40, "seed-bunga", static_cast<int>(KindOfPlant::Sunflower), false},
                              {"farm-plot-1", 1, 0, "seed-unknown", 0, false},
                              {"farm-plot-2", 1, 0, "seed-kubis", static_cast<int>(KindOfPlant::Mawar), false}};
    }});
    const auto saved = PlantSystem::Existing()->SavePlantProgress();
    ASSERT_EQ(saved.size(), 1u) << "an unknown seed, and a kind that its seed lacks, are skipped";
    EXPECT_EQ(Plot()->Record()->plantKind.kind, KindOfPlant::Sunflower);
    EXPECT_EQ(Stage(), State::PlantDay2);
    EXPECT_EQ(Plot()->Humidity(), 40);
    const auto flower = Plot()->Object()->FindChild("Plant")->Get<Plant>()->currentModel;
    EXPECT_TRUE(flower->FindChild("Flower")->IsActiveSelf()) << "a furniture plant shows its flower";
    EXPECT_FALSE(flower->FindChild("Food")->IsActiveSelf());
    // This record is valid in itself, with a known seed and a kind that fits it, so a count that
    // stays at 1 shows that the load was ignored and not that the record was rejected.
    PlantSystem::Existing()->LoadPlantProgress({{"farm-plot-1", 1, 0, "seed-kubis", 0, false}});
    EXPECT_EQ(PlantSystem::Existing()->SavePlantProgress().size(), 1u) << "a second load does nothing";
}

// A plot's grow bar has a mark between each two days, and a shorter seed sets the marks it no longer needs aside.
TEST_F(Farm, TheGrowBarMarksTheDaysWithTheMarksItMadeBefore) {
    StartFarm();
    const auto bar = Plot()->Object()->FindDescendant("Marks")->Get<DividingBarUI>();
    const float width = bar->Get<Rect>()->Width();
    ASSERT_GT(width, 0);
    // The order matters: 5 days make four marks, 3 days use two of them, 6 days need five and so
    // add one, and 1 day uses none.
    for (const int days : {5, 3, 6, 1}) {
        bar->SetDividingBar(days);
        std::vector<float> at;
        // A real mark lies at a positive offset, so -1 flags an inactive one that is still listed
        // and makes the comparison fail.
        for (const Ref<Rect>& mark : bar->Marks()) at.push_back(mark->Object()->IsActiveSelf() ? mark->Offset().x : -1);
        std::vector<float> expected;
        // For a width of 90 and 3 days the marks belong at 30 and 60. The floats are compared
        // exactly, so dividing before multiplying is part of the expectation.
        for (int i = 1; i < days; ++i) expected.push_back(width / days * i);
        EXPECT_EQ(at, expected) << days << " days";
    }
    EXPECT_EQ(bar->Marks().ListPooledMono().size(), 5u) << "the marks made for six days are all that were made";
    EXPECT_EQ(bar->Object()->ChildCount(), 6) << "the template and the five marks";
}

TEST_F(Farm, TheTapFillsTheCanInTheHandOnly) {
    StartFarm();
    const auto tap = Find("Farm/Tap");
    Stand(tap->Position() + Vec3(-1.3f, 0, 0), 90, 20);
    Give("pupuk");
    Interact();
    EXPECT_EQ(notices.back(), "popup-need-watering-can");

    TakeTool(ToolTypeEnum::WateringCan);
    const auto can = Held().Held<Wateringcan>();
    // Two charges are spent so that a refill can be told from a can that was full all along, and
    // from one that gains a single charge.
    can->UseSlot();
    can->UseSlot();
    HeardSounds heard;
    Interact();
    EXPECT_EQ(can->CurrentCapacity(), can->MaxCapacity());
    EXPECT_EQ(heard.Count("Tap Fill"), 1);
    Find<WaterSource>("Farm/Tap/Spout")->Refill(can);
    EXPECT_EQ(can->CurrentCapacity(), can->MaxCapacity()) << "a full can stays full";
}

TEST_F(Farm, TheFertiliseHoverIgnoresAShortGlanceAway) {
    StartFarm();
    Plot()->PlantSeed(Item("seed-kubis"));
    const auto fertilise = Plot()->Object()->FindChild("Fertilise")->Get<OnTriggerFertilize>();
    int hovered = 0;
    int unhovered = 0;
    fertilise->OnHovered.Add(fertilise, [&] { ++hovered; });
    fertilise->OnUnhovered.Add(fertilise, [&] { ++unhovered; });
    fertilise->Hovered();
    // Leaving is reported only after a delay, and coming back within it cancels the report. The
    // 0.3 seconds away fall inside the delay, so neither counter moves again; the full second at
    // the end outlasts it.
    fertilise->Unhovered();
    StepSeconds(0.3f);
    fertilise->Hovered();
    StepSeconds(1);
    EXPECT_EQ(hovered, 1);
    EXPECT_EQ(unhovered, 0);
    fertilise->Unhovered();
    StepSeconds(1);
    EXPECT_EQ(unhovered, 1);
}

// Each scheme's printed name becomes part of the test's name, so it may hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(, FarmByHand, testing::Values(Scheme::KeyboardAndMouse, Scheme::Gamepad),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace pundo
