/*
 * Plays business days through the driver: the stall opens, serves and closes, and the report table
 * leads on to the next day, with bills, loan, sleep, lamps and daily extras tested around that.
 * Tests start from a chosen day, often set the clock shortly before the hour they need, and read
 * the result from the business, the clock, the ledger and the texts on screen. A restart in the
 * middle shows that the state comes from the save, and where play goes on after it, a new
 * Stallkeeper does the playing.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <string_view>

#include "engine/audio/AudioSource.h"
#include "engine/services/Services.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "game/business_day/bills/BusinessBillsSystem.h"
#include "game/business_day/bills/BusinessLoanSystem.h"
#include "game/business_day/lighting/DayNightObjectActivator.h"
#include "game/business_day/lighting/LightSwitchManager.h"
#include "game/business_day/statistics/BusinessStatTrackingSystem.h"
#include "game/framework/GameInputManager.h"
#include "game/framework/localisation/Localize.h"
#include "game/framework/localisation/TextFormat.h"
#include "game/framework/utility/EntityEnumFlag.h"
#include "game/items/world/PlacedObjectStorage.h"
#include "game/kitchen/KitchenSaveData.h"
#include "game/player/PlayerScript.h"
#include "game/quests/Quests.h"
#include "game/quests/Tutorials.h"
#include "game/quests/core/QuestManager.h"
#include "game/ui/GameUIScreensManager.h"
#include "support/HeardSounds.h"
#include "support/driver/Driver.h"
#include "support/game/DayTest.h"
#include "support/game/play/Stallkeeper.h"

namespace pundo {
namespace {

using testing::Contains;
using testing::Not;

class BusinessDay : public DayTest {
protected:
    // The screen of that id is the current one, and at rest.
    static std::function<bool()> Opened(std::string_view id) {
        // The id is kept as a view, not copied, and is read when the condition runs, so its text
        // must outlive the wait; the callers pass literals.
        return [id] { return GameUIScreensManager::Instance()->IsCurrent(id) && IsScreenSettled(); };
    }
    // A notice of that text has come.
    std::function<bool()> Notified(std::string_view text) {
        return [this, text] { return std::ranges::find(notices, text) != notices.end(); };
    }

    static float Today(BusinessStatTypeEnum stat) {
        return BusinessStatTrackingSystem::Existing()->GetDailyStatValue(stat);
    }
};

TEST_F(BusinessDay, TheClockRunsFromOpeningToClosingTime) {
    StartGame({.day = 2});
    Stallkeeper player(*this);
    Driver& driver = player.driver;
    HeardSounds heard;
    driver.Wait(2);  // the clock stands until the stall opens
    EXPECT_EQ(Clock().timeOfDay, 7);
    EXPECT_TRUE(driver.SeesText(Localize("status-text-not-open")));

    player.UseUntil("Open Sign", "the offer", Opened("boostCustScreen"));
    driver.Tap("Just Open");
    player.SitThroughAdvert();
    EXPECT_THAT(notices, Contains("popup-business-opened"));
    const float opened = Clock().timeOfDay;
    driver.Wait(6);  // the clock's own pace is measured
    // Six seconds are six game minutes, a tenth of an hour; the tolerance of 0.005 hours allows
    // about 0.3 seconds of error.
    EXPECT_NEAR(Clock().timeOfDay - opened, 0.1f, 0.005f) << "a minute a second";
    EXPECT_TRUE(Find("Open Sign/Open")->IsActive());
    // While the stall is open a plain save is refused and returns false; it has to be asked for
    // expressly.
    EXPECT_FALSE(Save().SaveAllData());
    EXPECT_TRUE(Save().SaveAllData({.evenWhileOpen = true}));

    // This is 0.02 hours, or about 1.2 seconds, before six. The count of 0 checked next shows that
    // the warning comes from the clock passing six and not from the jump.
    SetHour(17.98f);
    EXPECT_EQ(heard.Count("Warning Close"), 0);
    driver.WaitUntil(
        "the warning at six", [&] { return heard.Count("Warning Close") > 0; }, 3);
    EXPECT_EQ(heard.Count("Warning Close"), 1);
    EXPECT_TRUE(driver.SeesText("19:00"));

    SetHour(18.99f);
    driver.WaitUntil("it has closed", [] { return Business().ShiftState() == Shift::Finished; });
    player.UseUntil("Open Sign", "the refusal", Notified("cant-open-business-night"));
    EXPECT_FALSE(Business().IsBusinessOpen());
}

TEST_F(BusinessDay, ATokenBoostsOneDay) {
    StartGame({.day = 2});
    Game().boostCustToken = 1;
    Stallkeeper player(*this, Scheme::Gamepad);
    Driver& driver = player.driver;
    player.UseUntil("Open Sign", "the offer", Opened("boostCustScreen"));
    const auto closed = ScreenClosed();
    driver.PressControl(GamepadButton::East);
    driver.WaitUntil("the offer has closed", closed);
    EXPECT_FALSE(Business().IsBusinessOpen()) << "backing out does not open";

    player.UseUntil("Open Sign", "the offer", Opened("boostCustScreen"));
    driver.Tap("Use Token");
    driver.WaitAtMost(2, [] { return Business().IsBusinessOpen(); });
    EXPECT_TRUE(Business().IsBusinessOpen());
    EXPECT_FALSE(Services::Adverts().IsShowing());
    EXPECT_EQ(Game().boostCustToken, 0);
    EXPECT_TRUE(Find("Boost Mark")->IsActive());

    PassNight();
    EXPECT_FALSE(Business().IsCustBoostOn());
    EXPECT_FALSE(Find("Boost Mark")->IsActive());
}

TEST_F(BusinessDay, TheReportMatchesTheTillAndLeadsToTheNextDay) {
    // Ten of each ingredient and full gas go into the save, so that the two bowls can be cooked
    // without restocking.
    StartGame({.day = 2, .prepare = [](OfflineDataManager& save) {
                   save.Part<KitchenSaved>().pundoAssemblingTableData = {
                       .currentPundo = 10, .currentSohun = 10, .currentSayur = 10};
                   save.Part<KitchenSaved>().gasSystemData = {.gasVolume = 20, .currentGasVolume = 20};
               }});
    WaitForGroundItems();
    Stallkeeper player(*this);
    Driver& driver = player.driver;
    player.OpenTheStall();

    // Two bowls cooked and carried, and no third, so that no one is still eating when the shift ends.
    int bowls = 0;
    // Ends at two served customers or after 240 idle rounds. Only rounds in which nothing was done
    // count as idle, each a second of waiting; a chore does not use up the limit.
    for (int idle = 0; Today(BusinessStatTypeEnum::RegularCustServed) < 2 && idle < 240;) {
        player.ReadTips();
        // Read before the chore, because serving the customer at the till can change it and the
        // bowl count below depends on how things stood beforehand.
        const bool paying = static_cast<bool>(Line().customerToServe);
        // After the second bowl a chore is started only when a customer is waiting to pay;
        // otherwise the condition stops before DoNextChore is called, and the round is spent
        // waiting.
        if ((paying || bowls < 2) && player.DoNextChore()) {
            if (!paying) ++bowls;
        } else {
            driver.Wait(1);  // the shift goes on until there is something to do
            ++idle;
        }
    }
    ASSERT_EQ(Today(BusinessStatTypeEnum::RegularCustServed), 2);
    // All the money held now counts as the day's earnings: the report has to show it, and the
    // bonus has to add a tenth of it.
    const float earned = Money();
    ASSERT_GT(earned, 0);

    player.UseUntil("Open Sign", "the question whether to close", [&] { return driver.SeesText("OK"); });
    driver.TapText("OK");
    player.SitThroughAdvert();
    driver.WaitUntil("the shift is over", [] { return Business().ShiftState() == Shift::Finished; });
    driver.WaitUntil("the player is free", HasTheHandsBack);

    player.UseUntil("Report Table", "the report", Opened("dailyReportScreen"));
    const auto shown = [&](const char* path) { return Find<Text>(path)->GetText(); };
    EXPECT_EQ(shown("All Customers/Count"), "2");
    EXPECT_EQ(shown("Soup/Count"), "2");
    EXPECT_EQ(shown("Earnings/Money"), TextFormat::CurrencyMoney(earned));

    // Every sum shows its parts: the sales, the tips and the rank's bonus make the earnings.
    const auto amount = [&](const char* path) {
        const std::string words = shown(path);
        int lp = 0;
        // Reading starts at Lp, which keeps the 1 of "rank 1" out of the sum, and skips all but
        // digits: Lp5.000 gives 5000. A text without Lp makes substr throw instead of passing as
        // zero.
        for (const char c : words.substr(words.find("Lp"))) {
            if (std::isdigit(static_cast<unsigned char>(c))) lp = lp * 10 + (c - '0');
        }
        return lp;
    };
    const auto bonus = [&] { return Find("Earnings/Words/Detail"); };
    const auto expectPartsMakeTheEarnings = [&] {
        const int parts = amount("Soup/Money") + amount("Drinks/Money") + amount("Crackers/Money") +
                          amount("Tips/Money") + (bonus()->IsActive() ? amount("Earnings/Words/Detail") : 0);
        EXPECT_EQ(parts, amount("Earnings/Money"));
    };
    expectPartsMakeTheEarnings();
    EXPECT_FALSE(bonus()->IsActive()) << "no bonus before the advert";
    EXPECT_EQ(shown("Bonus Advert/Label"), "Rank 1 bonus: 10% more earnings");

    driver.Tap("Bonus Advert");
    player.SitThroughAdvert();
    // A tenth is added to what was earned, 20000 becoming 22000 for example; the tolerance of 1
    // leaves room for rounding.
    EXPECT_NEAR(Money(), earned * 1.1f, 1);
    EXPECT_EQ(shown("Earnings/Money"), TextFormat::CurrencyMoney(Money()));
    EXPECT_TRUE(bonus()->IsActive());
    EXPECT_THAT(shown("Earnings/Words/Detail"), testing::StartsWith("with the rank 1 bonus"));
    EXPECT_NEAR(amount("Earnings/Words/Detail"), earned * 0.1f, 1);
    expectPartsMakeTheEarnings();
    driver.WaitUntil("the report is at rest", IsScreenSettled);
    driver.Screenshot("report-with-bonus");

    RestartGame();
    Stallkeeper later(*this);
    Driver& evening = later.driver;
    later.UseUntil("Report Table", "the report", Opened("dailyReportScreen"));
    EXPECT_FALSE(Find("Bonus Advert")->IsActive()) << "it pays once";
    expectPartsMakeTheEarnings();
    evening.Tap("Next Day");
    evening.WaitAtMost(6, [&] { return std::ranges::find(notices, "popup-new-bills") != notices.end(); });
    EXPECT_THAT(notices, Contains("popup-new-bills"));

    RestartGame();
    EXPECT_EQ(Ledger::Day(), 3);
    EXPECT_EQ(Today(BusinessStatTypeEnum::MoneyGained), 0);
    EXPECT_EQ(Business().ShiftState(), Shift::NotStarted);
    EXPECT_NEAR(Money(), earned * 1.1f, 1);
    const auto bills = Business().billSystem;
    // The total is one day's water and one day's electricity: a night counted twice would make it
    // more.
    EXPECT_EQ(bills->TotalBill(), bills->WaterBillCost() + bills->ElectricityBillCost());
}

TEST_F(BusinessDay, TheFirstNightLeadsToDayTwoOnceWhetherWatchedOrSkipped) {
    // Skipping at once meets the first fade, and skipping late meets the end signal.
    for (const float skipAfter : {0.0f, 12.8f, kInfinity}) {
        SCOPED_TRACE(skipAfter);
        // The data folder is emptied between two restarts, so that no pass inherits day two or its
        // water bill from the one before.
        Restart();
        std::filesystem::remove_all(DataFolder());
        Restart();
        StartGame({.day = 1});
        Stallkeeper player(*this);
        Driver& driver = player.driver;
        SetHour(20);
        player.UseUntil("Report Table", "the report", Opened("dailyReportScreen"));
        driver.Tap("Next Day");
        driver.WaitUntil("the cutscene plays", [] { return GameInputManager::Instance()->IsInTimelineCutscene(); });
        EXPECT_EQ(Ledger::Day(), 1);
        if (skipAfter != kInfinity) {
            driver.Wait(skipAfter);
            driver.Press("Skip Timeline");
            driver.WaitUntil(
                "it is skipped", [] { return Ledger::Day() == 2; }, 1);
        }
        driver.WaitUntil(
            "the night's film is over and the morning in view",
            [] { return !GameInputManager::Instance()->IsInTimelineCutscene() && HasTheHandsBack() && IsFadeOver(); },
            25);

        EXPECT_EQ(Ledger::Day(), 2);
        // Skip and end signal could both finish the night; a single water bill and day two show
        // that the day was moved on once.
        EXPECT_EQ(Count(Business().billSystem->SaveWaterBill()), 1);
        EXPECT_FALSE(GameInputManager::Instance()->IsInTimelineCutscene());
        EXPECT_FALSE(PlayerScript::Existing()->PlayerActionsDisabled());
        EXPECT_THAT(notices, Not(Contains("popup-new-bills")));
    }
}

TEST_F(BusinessDay, BillsAndTheLoanArePaidAtThePc) {
    StartGame({.money = 15000, .day = 3});
    // The lessons that come before the bills are claimed here and the morning reported, so that
    // paying the first bill can finish tutorial-bills-3 below.
    for (const char* step : {"tutor-beli-kursi-1", "tutor-beli-kursi-2", "tutor-tools-2"})
        QuestManager::Existing()->ClaimCompletedQuest(step);
    Tutorials::Report(Deed::MorningCame);
    Stallkeeper player(*this);
    Driver& driver = player.driver;
    const auto bills = Business().billSystem;
    // Water bills come first, power bills second, each as day and amount. Together they make
    // 20000, of which the 15000 in hand can pay only a part.
    bills->Load({{1, 4000}, {2, 4000}}, {{1, 6000}, {2, 6000}});
    player.UsePc();
    player.ReadTips();
    driver.Tap("Bills Icon");
    EXPECT_TRUE(Find("Unpaid Mark")->IsActiveSelf());
    EXPECT_FALSE(Find("Water Bills/None")->IsActiveSelf());
    // Bill1 counts from zero: it is the bill of day 2, and the one of day 1 must be left. Paying
    // it takes 15000 to 11000.
    driver.Tap("Water Bills/Bill1/Pay");
    EXPECT_EQ(Money(), 11000);
    EXPECT_TRUE(Quests::Claimed("tutorial-bills-3")) << "the lesson is over";
    EXPECT_EQ(bills->SaveWaterBill().at(0).dayRegistered, 1);

    driver.Tap("Pay All");
    driver.WaitUntil("the refusal has come to rest",
                     [] { return IsSettled(Scenes::FindObject("Bills App/Window/No Money")); });
    driver.Tap("Bills App/Window/No Money/Window/Buttons/Yes");
    // 20000 less the 4000 paid is 16000, more than the 11000 in hand, so nothing may be paid in
    // part.
    EXPECT_EQ(bills->TotalBill(), 16000);
    // Enough for the 16000 of bills and exactly 2000000 over, the sum that the loan steps below
    // need.
    Game().SetCurrency(MoneyType::Lp, 2'016'000);
    driver.Tap("Pay All");
    driver.Tap("Confirm Bills/Window/Buttons/Yes");
    EXPECT_FALSE(bills->IsBillAvailable());
    EXPECT_FALSE(Find("Unpaid Mark")->IsActiveSelf());
    for (const char* list : {"Water Bills", "Power Bills"}) {
        EXPECT_TRUE(Find(fmt::format("{}/None", list))->IsActive()) << list << " says that nothing is due";
    }
    EXPECT_FALSE(Find<Button>("Pay All")->IsInteractable()) << "greyed, with nothing to pay";
    // Though greyed, the button still answers a tap with a word of explanation.
    driver.Tap("Pay All");
    driver.WaitUntil("it says that nothing is due",
                     [] { return IsSettled(Scenes::FindObject("Bills App/Window/No Bills")); });
    driver.Tap("Bills App/Window/No Bills/Window/Buttons/Yes");
    driver.WaitUntil("the word is taken", [this] { return !Find("Bills App/Window/No Bills")->IsActive(); });

    driver.Tap("Loan Tab");
    // One tap brings the amount to 2000000, which is all the money held and is refused. The second
    // brings it to 1500000, leaving 500000; with 3500000 still owed, the loan began at 5000000.
    driver.Tap("Owing/Amount/Less");
    driver.Tap("Repay");
    driver.WaitUntil("the repayment is refused",
                     [] { return IsSettled(Scenes::FindObject("Bills App/Window/No Money")); });
    EXPECT_EQ(Money(), 2'000'000) << "exactly enough is refused";
    driver.Tap("Bills App/Window/No Money/Window/Buttons/Yes");
    driver.Tap("Owing/Amount/Less");
    driver.Tap("Repay");
    EXPECT_EQ(Money(), 500'000);

    SaveAndRestart();
    EXPECT_EQ(Business().loanSystem->GetLoanLeft(), 3'500'000);

    // An advert clears them all instead.
    Business().billSystem->Load({{3, 4000}}, {{3, 6000}});
    Stallkeeper later(*this);
    later.UsePc();
    later.ReadTips();
    later.driver.Tap("Bills Icon");
    later.driver.Tap("Bills Advert");
    later.SitThroughAdvert();
    EXPECT_FALSE(Business().billSystem->IsBillAvailable());
    // The advert pays in place of the player, so the money stays as the repayment left it.
    EXPECT_EQ(Money(), 500'000);
    EXPECT_FALSE(Find("Unpaid Mark")->IsActiveSelf());
    EXPECT_FALSE(Find("Bills Advert")->IsActive());
}

// Two sleeps carry the clock through the night to the next weekday. The ledger stays on day 2 and
// no bill arises, since the day of business is moved on at the report table, not in bed.
TEST_F(BusinessDay, SleepingMovesTheWeekdayButNotTheBusinessDay) {
    StartGame({.day = 2});
    Stallkeeper player(*this);
    Driver& driver = player.driver;
    const DayID weekday = Clock().GetDayID();
    const auto awake = [] { return HasTheHandsBack() && IsFadeOver(); };
    player.UseUntil(
        "Bed", "the night", [] { return Clock().IsNight(); }, 1.6f);
    driver.WaitUntil("the player is up", awake);
    EXPECT_EQ(Business().ShiftState(), Shift::Finished);

    player.UseUntil(
        "Bed", "the next morning", [&] { return Clock().GetDayID() != weekday; }, 1.6f);
    driver.WaitUntil("the player is up", awake);
    EXPECT_NEAR(Clock().timeOfDay, 7.01f, 0.005f);
    EXPECT_NE(Clock().GetDayID(), weekday);
    EXPECT_EQ(Ledger::Day(), 2);
    EXPECT_FALSE(Business().billSystem->IsBillAvailable());

    // Nowhere to sleep: neither the bedstead nor the back room's floor under the bed.
    Find("Bedstead")->SetActive(false);
    // Only the flag is taken from the floor; the floor itself stays. With the bedstead hidden too,
    // nothing marks a place to sleep, and the bed's refusal follows.
    Destroy(Find("Bedroom Floor")->Get<EntityEnumFlag>());
    player.UseUntil("Bed", "the refusal", Notified("cant-sleep-here"), 1.6f);
}

TEST_F(BusinessDay, TheLightsAndTheRadioStayAsThePlayerLeftThem) {
    StartGame({.day = 2});
    Stallkeeper player(*this);
    Driver& driver = player.driver;
    const auto lit = [&] { return Find("Stall Lamps/Lamp0/Glow")->IsActive(); };
    // A lantern hung up in the stall joins the switch; one in the street goes by the clock.
    WaitForGroundItems();
    const Vec3 indoors{-2, 0, 12};
    const Vec3 outdoors{0, 0, -4};
    for (const Vec3 place : {indoors, outdoors}) Place("paper-lantern", place);
    // Lanterns are found by where they stand, within 0.3 on the ground. Finding none throws, so
    // that a missing lantern cannot pass for an unlit one.
    const auto lanternLit = [](Vec3 place) {
        for (const auto& lamp : Scenes::FindAll<DayNightObjectActivator>()) {
            if (FlatDistance(lamp->Position(), place) < 0.3f) return lamp->Object()->FindChild("Glow")->IsActive();
        }
        throw std::runtime_error("no lantern there");
    };
    EXPECT_FALSE(lit());
    SetHour(18.5f);
    EXPECT_TRUE(lit());
    // Back to noon, when the clock leaves the lamps dark, so that light can come only from the
    // switch.
    SetHour(12);

    driver.WalkTo(Vec3(-3, 0, 13), 0.4f);
    player.UseUntil("Light Switch", "the lamps on, at noon", lit, 1.6f);
    EXPECT_TRUE(lanternLit(indoors));
    EXPECT_FALSE(lanternLit(outdoors));
    player.UseUntil(
        "Light Switch", "the lamps off", [&] { return !lit(); }, 1.6f);
    // At eight the clock would light the lamps, as it does the lantern in the street; the switch,
    // left off, wins indoors.
    SetHour(20);
    EXPECT_FALSE(lit()) << "off, at night";
    EXPECT_FALSE(lanternLit(indoors));
    EXPECT_TRUE(lanternLit(outdoors));
    // Each radio object is named for what using it does: after Radio Off the music stops and Radio
    // On is there instead.
    player.UseUntil(
        "Radio Off", "the radio off", [] { return !Game().bgm3D->IsPlaying(); }, 1.8f);

    SaveAndRestart();
    Step(5);
    WaitForGroundItems();
    EXPECT_FALSE(lit());
    EXPECT_FALSE(lanternLit(indoors));
    EXPECT_FALSE(Game().bgm3D->IsPlaying());
    EXPECT_TRUE(Find("Radio On")->IsActive());
    // One change from the saved off hands the lamps back to the clock, and in the evening that
    // lights them.
    LightSwitchManager::Existing()->ChangeState();
    EXPECT_TRUE(lit()) << "by the clock again";
    EXPECT_TRUE(lanternLit(indoors));
}

TEST_F(BusinessDay, TheNewspaperTheGiftAndProtectionLastADay) {
    StartGame({.day = 2});
    Stallkeeper player(*this);
    Driver& driver = player.driver;
    // A draw left over with a number outside 0 to 5. The first reading must replace it, not add to
    // it or keep it.
    Save().dailyStringList = {"dailyNewspaper-17"};
    player.UseUntil("Newspaper Stool/Newspaper", "the newspaper", Opened("newspaperScreen"));
    const std::vector<std::string> drawn = Save().dailyStringList;
    EXPECT_THAT(drawn, testing::ElementsAre(testing::MatchesRegex("dailyNewspaper-[0-5]")));
    const auto readThrough = [&] {
        driver.WaitUntil("the newspaper has opened", IsScreenSettled);
        const auto closed = ScreenClosed();
        driver.Press("CloseMenu");
        driver.WaitUntil("the newspaper has closed", closed);
    };
    readThrough();
    player.UseUntil("Newspaper Stool/Newspaper", "the newspaper", Opened("newspaperScreen"));
    EXPECT_EQ(Save().dailyStringList, drawn);
    readThrough();

    const int itemsBefore = Count(PlacedObjectStorage::Existing()->GroundItems());
    player.UseUntil("Gift Box", "the gift's advert", [] { return Services::Adverts().IsShowing(); });
    player.SitThroughAdvert();
    driver.WaitAtMost(1, [&] { return Count(PlacedObjectStorage::Existing()->GroundItems()) > itemsBefore; });
    EXPECT_EQ(Count(PlacedObjectStorage::Existing()->GroundItems()), itemsBefore + 1);
    EXPECT_FALSE(Find("Gift Box")->IsActive());

    player.UseUntil("Watchman", "the offer of protection", Opened("protectionScreen"));
    driver.Tap("Protection Advert");
    player.SitThroughAdvert();
    EXPECT_TRUE(driver.SeesText(Localize("protection-active")));
    const auto closed = ScreenClosed();
    driver.Press("CloseMenu");
    driver.WaitUntil("the watchman's offer has closed", closed);

    PassNight();
    EXPECT_TRUE(Save().dailyStringList.empty());
    EXPECT_TRUE(Find("Gift Box")->IsActive());
    EXPECT_FALSE(Find("Protected")->IsActiveSelf());

    // The gift stays where it came out of the box.
    SaveAndRestart();
    WaitForGroundItems();
    EXPECT_EQ(Count(PlacedObjectStorage::Existing()->GroundItems()), itemsBefore + 1);
}

}  // namespace
}  // namespace pundo
