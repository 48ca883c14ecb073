#include <fmt/format.h>

#include "game/business_day/statistics/BusinessStatTrackingSystem.h"
#include "game/framework/Launch.h"
#include "game/progression/Ledger.h"
#include "game/quests/Quests.h"
#include "support/game/GameTest.h"
#include "support/game/play/FirstDay.h"

namespace pundo {
namespace {

// What one day did to the business, as the player would see it.
struct DayFigures {
    int day = 0;
    float morningMoney = 0;  // Lp
    float takings = 0;
    float bills = 0;
    float spending = 0;
    int rank = 0;
    float rankXP = 0;
    float shiftMinutes = 0;  // real minutes from opening to the last diner gone
};

// A new player's game from the splash screen on, played only through the devices.
class WholeGame : public GameTest {
protected:
    // From the splash, through the language and the name, into the town.
    void StartAfresh() {
        LaunchGame();
        driver.WaitForText("Melayu", 20);
        driver.Tap("Language/Window/Buttons/Yes");
        driver.Wait(2);
        EnterFromMenu();
        driver.Tap("Name Input");
        driver.Type("Sri");
        driver.PressControl(Key::Enter);
        FinishLoading();
    }

    // Quits, and comes back as the program does, through the menu.
    void Relaunch() {
        Restart();
        LaunchToMenu();
        EnterFromMenu();
        if (driver.SeesText("What is your name?")) throw DriverError("a saved game asked for the name again");
        FinishLoading();
    }

    void EnterFromMenu() {
        driver.Tap("Play Button");
        driver.Wait(1);
        if (driver.SeesText("You are not signed in")) driver.TapText("OK");
        driver.Wait(1);
    }

    static float Today(BusinessStatTypeEnum stat) {
        return BusinessStatTrackingSystem::Existing()->GetDailyStatValue(stat);
    }

    void PrintTable() const {
        std::string table = "day  morning Lp  takings  bills  spending  rank  rank XP  shift min\n";
        for (const DayFigures& row : days) {
            table += fmt::format("{:>3}  {:>10.0f}  {:>7.0f}  {:>5.0f}  {:>8.0f}  {:>4}  {:>7.0f}  {:>9.1f}\n", row.day,
                                 row.morningMoney, row.takings, row.bills, row.spending, row.rank, row.rankXP,
                                 row.shiftMinutes);
        }
        fmt::print("{}", table);
    }

    Stallkeeper player{*this};
    Driver& driver = player.driver;
    std::vector<DayFigures> days;
};

TEST_F(WholeGame, FromTheSplashToTheFifthRank) {
    StartAfresh();
    ASSERT_EQ(Save().playerName, "Sri");
    ASSERT_EQ(Money(), 0);

    const float firstOpening = Money();
    FirstDay(player).PlayThrough();
    days.push_back({.day = 1, .morningMoney = 0, .takings = Money() - firstOpening, .rank = Ledger::Rank()});
    ASSERT_FALSE(Quests::InTutorial());
    ASSERT_EQ(Ledger::Day(), 2);

    const float money = Money();
    Relaunch();
    EXPECT_EQ(Ledger::Day(), 2);
    EXPECT_EQ(Money(), money);
    PrintTable();
}

}  // namespace
}  // namespace pundo
