#include "engine/core/DateTime.h"
#include "engine/data/Json.h"
#include "game/items/inventory/InventoryManager.h"
#include "game/save/LocalSave.h"
#include "game/save/SaveTexts.h"
#include "support/driver/Driver.h"
#include "support/game/DayTest.h"

namespace pundo {
namespace {

// The keys in which two texts of a slot differ.
std::vector<std::string> DifferingKeys(std::string_view firstText, std::string_view secondText) {
    const Node first = ParseJson(firstText).value();
    const Node second = ParseJson(secondText).value();
    std::vector<std::string> differing;
    for (const std::string& key : first.keys) {
        if (WriteJson(first[key]) != WriteJson(second[key])) differing.push_back(key);
    }
    return differing;
}

class SaveRoundTrip : public DayTest {
protected:
    // Half a morning of a sixth day: two diners fed, a stool placed, a bag filled, and the player walking about.
    void Play() {
        WallClock::Set(DateTime::Of(2026, 7, 14, 9, 30));
        StartGame({.money = 20000, .day = 6, .seats = 3});
        StartShift();
        FeedDiners(2);
        Place("stool-blue", {-2, 0, 12}, 90);
        InventoryManager::Existing()->AddItem(Item("stool-blue"));
        Driver driver(*this);
        driver.Walk({0.3f, 1}, 2);
        driver.Walk({-1, 0}, 1);
        StepSeconds(10);
    }
    std::string SaveNow() {
        EXPECT_TRUE(Save().SaveAllData({.evenWhileOpen = true}));
        return LocalSlotText(0);
    }
};

// A load sends a day that was under way back to its morning, and forgets the experience of a rank not yet reached.
TEST_F(SaveRoundTrip, SaveRestartSaveGivesTheSameRecordButForThePlayTimeAndTheMorning) {
    Play();
    const std::string first = SaveNow();
    EXPECT_GT(ParseOfflineJsonData(first)->currTime, 7);
    WallClock::Set(DateTime::Of(2026, 7, 14, 10));
    RestartGame();
    const std::string second = SaveNow();

    EXPECT_THAT(DifferingKeys(first, second), testing::ElementsAre("timePlayed", "currTime", "timeStamp"));
    EXPECT_GT(ParseOfflineJsonData(second)->timePlayed, ParseOfflineJsonData(first)->timePlayed);
    EXPECT_EQ(ParseOfflineJsonData(second)->currTime, 7);
    EXPECT_EQ(ParseOfflineJsonData(second)->timeStamp, "14/07/2026 10:00:00 AM");

    // A second round trip changes nothing more.
    RestartGame();
    EXPECT_THAT(DifferingKeys(second, SaveNow()), testing::ElementsAre("timePlayed"));
}

TEST_F(SaveRoundTrip, TheSameSeedClockAndInputGiveTheSameRecordTwice) {
    Play();
    const std::string first = SaveNow();
    const auto firstFolder = DataFolder();

    NextOptions().dataFolder = firstFolder.parent_path() / (firstFolder.filename().string() + "-again");
    Restart();
    Play();
    const std::string second = SaveNow();
    std::filesystem::remove_all(firstFolder);

    EXPECT_THAT(DifferingKeys(first, second), testing::IsEmpty());
    EXPECT_EQ(first, second);
}

}  // namespace
}  // namespace pundo
