/*
 * Checks the game clock, the price list and the day's counters, either in a started game or on
 * pieces built alone from a template or text. The clock cases set timeOfDay directly and then
 * step, because the light, the events and the change of day follow from the next frame and not
 * from the assignment. The price cases share one small menu, and the counter case sends its
 * numbers through Ledger and reads them back from BusinessStatTrackingSystem. After a restart the
 * instance is fetched again, since the earlier one belonged to the previous run.
 */
#include "engine/render/Environment.h"
#include "engine/render/Light.h"
#include "game/business_day/clock/DayNightManager.h"
#include "game/business_day/products/BusinessProductManager.h"
#include "game/business_day/statistics/BusinessStatTrackingSystem.h"
#include "game/items/definitions/BuildItem.h"
#include "game/kitchen/products/ProductContainers.h"
#include "game/progression/Ledger.h"
#include "support/game/GameTest.h"

namespace pundo {
namespace {

using Clock = GameTest;
using Products = GameTest;
using Statistics = GameTest;

TEST_F(Clock, StandsInTheMorningAndThenTakesAMinuteForAnHour) {
    StartGame({.prepare = [](OfflineDataManager& save) { save.currTime = 12.5f; }});
    const auto clock = DayNightManager::Instance();
    StepSeconds(2);
    EXPECT_EQ(clock->GetTimeString(), "07:00");

    clock->timeOfDay = 16.5f;
    Step();
    const auto sun = Find<Light>("Sun");
    const Vec3 sunlight = sun->Object()->Forward();
    const float brightness = sun->intensity;
    EXPECT_LT(sunlight.y, 0);
    EXPECT_EQ(Environment::Current()->night, 0);

    clock->ResetTimingDay();
    // One real minute is one game hour, so 16.5 becomes 17.5. The tolerance of 0.005 h is 0.3 real
    // seconds, or three of these frames. In that hour the sun turns 360 / 24 = 15 degrees.
    frameSeconds = 0.1f;
    StepSeconds(60);
    EXPECT_NEAR(clock->timeOfDay, 17.5f, 0.005f);
    EXPECT_NEAR(Angle(sunlight, sun->Object()->Forward()), 15, 0.2f);
    EXPECT_NEAR(sun->intensity, brightness / 3, 0.01f);
    EXPECT_GT(Environment::Current()->night, 0.3f);

    clock->timeOfDay = 23.5f;
    Step();
    EXPECT_FALSE(sun->Object()->IsActive());
    EXPECT_TRUE(Find("Moon")->IsActive());
    SaveAndRestart();
    EXPECT_NEAR(DayNightManager::Instance()->timeOfDay, 23.5f, 0.05f);
    EXPECT_TRUE(DayNightManager::Instance()->IsNight());
}

TEST_F(Clock, ANewDayRaisesItsEventsInOrder) {
    const auto clock = Build<DayNightManager>("template: Managers/DayNightManager");
    clock->Load(21, static_cast<int>(DayID::SUNDAY));
    Step();
    // A range may run past midnight: 21 lies between 20 and 4 the next morning, but not between 4
    // and 20.
    EXPECT_TRUE(clock->IsCurrentTimeWithinRange({20, 4}));
    EXPECT_FALSE(clock->IsCurrentTimeWithinRange({4, 20}));

    std::string heard;
    const auto note = [&](const char* word) { return Unowned([&heard, word] { heard += word; }); };
    clock->OnDayStartEvent.Add(note("morning "));
    clock->OnChangeDay.Add(note("change "));
    clock->OnDayStart.Add(note("start "));
    clock->OnHourElapsed.Add(note("hour "));
    clock->OnMinuteElapsed.Add(note("minute "));
    clock->timeChanged.Add(note("time"));
    Save().dailyStringList = {"read"};
    // Going back from 21 to 7.09 is what brings the new day. 0.09 h is 5.4 minutes, shown as
    // 07:05. Two frames are stepped, yet each word may appear once.
    clock->timeOfDay = 7.09f;
    Step(2);
    EXPECT_EQ(heard, "morning change start hour minute time");
    EXPECT_EQ(clock->GetTimeString(), "07:05");
    EXPECT_EQ(clock->GetDayID(), DayID::MONDAY);
    EXPECT_TRUE(Save().dailyStringList.empty());
}

TEST_F(Clock, LongerHoursEndAtMidnightAndDoNotUndoTheNight) {
    const auto clock = Build<DayNightManager>("template: Managers/DayNightManager");
    // -3 is no weekday and has to load as Monday.
    clock->Load(19.5f, -3);
    EXPECT_EQ(clock->GetDayID(), DayID::MONDAY);
    clock->UpgradeClosingTime(2);
    Step();
    EXPECT_TRUE(clock->IsNight());
    EXPECT_EQ(clock->CurrentHour(), 21);
    clock->UpgradeClosingTime(9);
    EXPECT_EQ(clock->nightStartsDayEnds, 24);
}

constexpr const char* kMenu = R"(
BusinessProductManager:
  products:
    - {kind: PundoProductContainer, product: {itemID: soup, itemPrice: 4000}, productBox: {itemID: box}, marketPrice: 10050}
    - {kind: PundoProductContainer, product: {itemID: feast, itemPrice: 9000}, marketPrice: 20000, unlockRequirements: [[Rank, 3]]}
    - {kind: DrinkProductContainer, product: {itemID: tea, itemPrice: 1000}, marketPrice: 3090}
)";

TEST_F(Products, TheBuyChanceFallsWithThePrice) {
    const auto soup = Build<BusinessProductManager>(kMenu)->GetProductContainer("soup");
    // The expected chances start from 10000, not from the market price of 10050 as written. 12000
    // is 20% above it and loses 0.75 points for each percent: 100 - 15 = 85. 20000 is 100% above
    // and leaves 25. After that the chance rests at 2 until the price reaches three times the
    // base, where it drops to 0.
    const std::pair<float, float> cases[] = {{10000, 100}, {12000, 85}, {20000, 25},
                                             {25000, 2},   {29999, 2},  {30000, 0}};
    for (const auto& [price, chance] : cases) {
        soup->SetPrice(price);
        EXPECT_FLOAT_EQ(soup->BuyChances(), chance) << price;
    }
}

TEST_F(Products, LookUpsKeepToTheirKindAndOnlyDishesKeepTheirPrice) {
    const auto menu = Build<BusinessProductManager>(kMenu);
    EXPECT_FALSE(menu->GetProduct<DrinkProductContainer>("soup"));
    EXPECT_EQ(menu->GetProductBox("soup")->itemID, "box");
    EXPECT_FALSE(menu->GetProductBox("box"));
    EXPECT_FALSE(menu->IsProductUnlocked("feast"));
    EXPECT_EQ(menu->RandomGetProduct<PundoProductContainer>(true)->ItemID(), "soup");
    EXPECT_FALSE(menu->RandomGetProduct<KerupukProductContainer>(true));

    // The status 9 comes back as 0, and the row "gone" matches no product and is dropped. Feast
    // has no row and keeps its own 9000. Tea ignores the saved 8000 and takes 3000 from its market
    // price of 3090.
    menu->Load({{"soup", 9, 12000, true}, {"tea", 0, 8000, true}, {"gone", 0, 1, true}});
    menu->InitializeAllProduct();
    std::vector<float> prices;
    for (const BusinessProductData& row : menu->Save()) prices.push_back(row.currentPrice);
    EXPECT_EQ(prices, (std::vector<float>{12000, 9000, 3000}));
    EXPECT_EQ(menu->Save().front().productStatus, 0);
}

TEST_F(Statistics, CountByDayAndInAllAndSurviveARestart) {
    using enum BusinessStatTypeEnum;
    StartGame();
    Build(R"(
      BusinessStatObjectActivator: {statToCheck: PundoSold, requiredValue: 10, objectsWhenValueAchieved: {objectsToActivate: ./Trophy}}
      children: [{name: Trophy}])");
    Step();
    const auto stats = BusinessStatTrackingSystem::Instance();
    EXPECT_EQ(Ledger::Day(), 1);
    Ledger::AddStat(PundoSold, 9);
    // Close below 2^24 = 16,777,216, up to which a float still holds each whole number, so the sum
    // must survive the save exactly.
    Ledger::AddStat(MoneyGained, 16'777'100);
    EXPECT_FALSE(Find("Trophy")->IsActive());

    stats->AddTotalStat(CurrentDay, 1);
    // The nine sold before the reset count in the total but not in the new day, hence 10 and 1
    // after the restart.
    stats->ResetDailyStat();
    Ledger::AddStat(PundoSold);
    Ledger::AddStat(TipGained, 0.125f);
    EXPECT_TRUE(Find("Trophy")->IsActive());

    SaveAndRestart();
    const auto loaded = BusinessStatTrackingSystem::Instance();
    EXPECT_EQ(loaded->GetDailyStatValue(CurrentDay), 2);
    EXPECT_EQ(loaded->GetTotalStatValue(PundoSold), 10);
    EXPECT_EQ(loaded->GetDailyStatValue(PundoSold), 1);
    EXPECT_EQ(loaded->GetTotalStatValue(MoneyGained), 16'777'100);
    EXPECT_FLOAT_EQ(loaded->GetTotalStatValue(TipGained), 0.12f);
}

}  // namespace
}  // namespace pundo
