/*
 * Walks the player between the town and the hospital and to the town's limits, checking where he
 * arrives, what he still carries, what catches a fall and which music starts. GoThrough and
 * ExpectRescueFromAFall look things up by name in whichever scene is active, so both serve either
 * side of the door.
 */
#include "game/framework/scenes/PlayerPlacement.h"
#include "game/items/DataManager.h"
#include "game/items/inventory/InventoryManager.h"
#include "support/HeardSounds.h"
#include "support/driver/Driver.h"
#include "support/game/GameTest.h"
#include "support/game/play/Stallkeeper.h"

namespace pundo {
namespace {

class TownTravel : public GameTest {
protected:
    // The fade and the player's hands are waited for as well as the load, so the next step can
    // move him at once.
    void GoThrough(const char* door, std::string_view scene) {
        driver.Use(door);
        FinishLoading();
        driver.WaitUntil("the player is free there", [] { return HasTheHandsBack() && IsFadeOver(); });
        ASSERT_EQ(Scenes::ActiveName(), scene);
    }

    void ExpectRescueFromAFall() {
        // Starts him 4.5 below the origin; he must be within 1 of the rescue point in 6 seconds.
        PlacePlayer({0, -4.5f, 0}, {}, false);
        EXPECT_TRUE(driver.WaitAtMost(
            6, [this] { return Distance(FindPlayerBody()->Position(), Find("Rescue Point")->Position()) < 1; }))
            << "rescued from the fall in " << Scenes::ActiveName();
    }

    Driver driver{*this};
};

TEST_F(TownTravel, TheHospitalsDoorsLeadThereAndBackAndBothScenesCatchAFall) {
    StartGame({.money = 5000});
    const auto hasStool = [] {
        return InventoryManager::Instance()->HasItem("stool-red", InventoryTypeEnum::GlobalBag);
    };
    // Something to carry, so that both crossings can show the bag and the money come through
    // unchanged.
    InventoryManager::Instance()->AddItem(DataManager::Instance()->GetBuildItemData("stool-red"));
    driver.sprint = true;
    ExpectRescueFromAFall();

    GoThrough("Hospital Door", "Hospital");
    EXPECT_LT(Distance(FindPlayerBody()->Position(), Find("Way Out/Arrival")->Position()), 1.5f);
    EXPECT_EQ(Money(), 5000);
    EXPECT_TRUE(hasStool());
    driver.Screenshot("hospital-ward");
    ExpectRescueFromAFall();

    GoThrough("Way Out", "Town");
    EXPECT_LT(Distance(FindPlayerBody()->Position(), Find("Hospital Door/Arrival")->Position()), 1.5f);
    EXPECT_EQ(Money(), 5000);
    EXPECT_TRUE(hasStool());
}

TEST_F(TownTravel, ThePlayerClimbsTheStairsAndCannotLeaveTheTown) {
    StartGame();
    driver.WalkTo("Stairs/Landing", 0.6f);
    EXPECT_GT(FindPlayerBody()->Position().y, 3.6f);

    PlacePlayer({-54, 0, 0}, {0, -90, 0}, true);
    // Five seconds of walking from x = -54 must end between -59.6 and -58.4, held at the town's
    // edge.
    driver.Walk({0, 1}, 5);
    EXPECT_NEAR(FindPlayerBody()->Position().x, -59, 0.6f);
}

// The day's music plays from the start, also in the bedroom where the player wakes; walking back in plays home's.
TEST_F(TownTravel, TheBedroomPlaysTheMusicOfHomeUntilThePlayerLeavesIt) {
    StartGame();
    driver.Wait(2);
    // Begins listening only after the day's opening music, which therefore stays out of the list.
    const HeardSounds heard;
    const auto music = [&] {
        std::vector<std::string> names = heard.names;
        // "Day Theme" does not end in "Day", so it needs its own test to be kept.
        std::erase_if(names, [](const std::string& name) { return !name.ends_with("Day") && name != "Day Theme"; });
        return names;
    };
    driver.WalkTo("Back Room Door Spot", 0.3f);
    driver.Walk({0, 1}, 1.5f);
    driver.Wait(2);  // nothing may start meanwhile
    EXPECT_THAT(music(), testing::IsEmpty()) << "leaving a room whose music is not playing changes nothing";

    driver.WalkTo("Morning Spawn", 0.5f);
    driver.WaitAtMost(2, [&] { return !music().empty(); });
    EXPECT_THAT(music(), testing::ElementsAre("Home Day"));
    driver.WalkTo("Back Room Door Spot", 0.3f);
    driver.Walk({0, 1}, 1.5f);
    driver.WaitAtMost(2, [&] { return music().size() > 1; });
    // The exact list also fails if either piece starts a second time.
    EXPECT_THAT(music(), testing::ElementsAre("Home Day", "Day Theme"));
}

}  // namespace
}  // namespace pundo
