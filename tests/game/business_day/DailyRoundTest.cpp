/*
 * Plays whole business days in a started game and checks what each night leaves behind: bills,
 * weather, calendar, cleared goods and the effects of skills. Most cases start on a chosen day,
 * set the hour or pass nights, and then read the managers and the texts on screen. Several restart
 * in the middle to show that a value comes from the save and not from the running objects, so
 * managers are looked up again after that. The last case needs no business day and plants single
 * particles beside a kill volume.
 */
#include <gmock/gmock.h>

#include "engine/audio/AudioSource.h"
#include "engine/render/Light.h"
#include "engine/render/effects/ParticleEmitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiGroup.h"
#include "game/business_day/BusinessDaySaveData.h"
#include "game/business_day/bills/BusinessBillsSystem.h"
#include "game/business_day/calendar/CalendarSystem.h"
#include "game/business_day/calendar/DayEventHandler.h"
#include "game/business_day/calendar/UICalendar.h"
#include "game/business_day/clock/OnTriggerInteractSleep.h"
#include "game/business_day/shift/BusinessDayCountEvent.h"
#include "game/business_day/weather/SmartphoneWeatherUI.h"
#include "game/business_day/weather/WeatherSystem.h"
#include "game/customisation/particles/ParticleCuller.h"
#include "game/framework/localisation/Localize.h"
#include "game/framework/scenes/PlayerPlacement.h"
#include "game/player/PlayerScript.h"
#include "game/progression/bookshop/TokoBukuTeknikManager.h"
#include "game/progression/skills/SkillManager.h"
#include "game/save/settings/SettingsScript.h"
#include "game/ui/GameUIScreensManager.h"
#include "support/game/DayTest.h"
#include "support/game/play/Stallkeeper.h"

namespace pundo {
namespace {

using testing::ElementsAre;
using DailyRound = DayTest;
using Particles = AppTest;

// Bills fall due four days after they are registered. Savings of 0.3 of a day's cost cannot pay
// even one of them, so the first payment has to take the money below zero.
TEST_F(DailyRound, UnpaidBillsAreTakenAtTheEndOfTheirDueDayEvenIntoDebt) {
    StartGame({.day = 2});
    Stallkeeper player(*this);
    const auto bills = Business().billSystem;
    // Taken before billReduction is set, so this stays the full cost of one day when the later
    // totals are worked out.
    const float daily = bills->WaterBillCost() + bills->ElectricityBillCost();
    const float savings = daily * 0.3f;
    Game().SetCurrency(MoneyType::Lp, savings);
    const auto endTheDay = [&] {
        SetHour(20);
        player.ReadTips();
        player.EndTheDay();
    };
    for (int day = 2; day <= 5; ++day) {
        endTheDay();
        // The same nights bring the first weather, on day 6.
        EXPECT_EQ(WeatherSystem::Now() == WeatherType::Normal, Ledger::Day() < 6) << Ledger::Day();
    }
    // Four nights have registered four bills and none is due yet, so the money is untouched.
    EXPECT_EQ(Money(), savings);
    EXPECT_EQ(bills->TotalBill(), 4 * daily);

    // The end of day 6 is the due day of the bills of day 2.
    Business().billReduction = 20;
    // Four bills were open; the one of day 2 is paid and day 6 adds its own at 20% off: 4 - 1 +
    // 0.8 = 3.8. The money ends at 0.3 - 1 = -0.7 of a day's cost.
    endTheDay();
    EXPECT_FLOAT_EQ(Money(), savings - daily);
    EXPECT_FLOAT_EQ(bills->TotalBill(), 3.8f * daily);

    SaveAndRestart();
    EXPECT_EQ(Money(), 0) << "a debt is forgiven on loading";
    // With day 2 paid, the oldest bill left in the save is that of day 3.
    EXPECT_EQ(Business().billSystem->SaveWaterBill().front().dayRegistered, 3);
}

TEST_F(DailyRound, TheFirstDayRunsTwiceAsFastAndNoDayEndsBeforeNight) {
    StartGame({.day = 1});
    // Asked for in the daytime, the next day must not come. The wait gives a wrongly started night
    // time to show itself.
    Business().GoToNextDay();
    StepSeconds(1.5f);
    EXPECT_FALSE(Find("First Night")->IsActive());

    SetHour(20);
    // At night a shift cannot be started, so the business stays closed. The same call at 8 opens
    // it.
    Business().StartShift();
    EXPECT_FALSE(Business().IsBusinessOpen());

    SetHour(8);
    Business().StartShift();
    // Fewer real seconds for the same game time means a faster clock, so half the value is double
    // the speed.
    EXPECT_EQ(Clock().realLifeSecondsTo1InGameMinuteDay, Clock().OriginalTimingDay() / 2);

    Game().SetCurrency(MoneyType::Lp, 500);
    // The 500 exists only in the running game. Leaving while the shift is open must not write it,
    // so the restart finds the old balance.
    Save().BeforeSceneChange(true);
    RestartGame();
    EXPECT_EQ(Money(), 0) << "leaving an open business does not save";
}

TEST_F(DailyRound, SkillsAndLongerHoursReachTheBusiness) {
    StartGame({.money = 1'000'000, .day = 2});
    // Read before the upgrade, as the old closing hour is what both runs are compared with.
    const float closing = Clock().nightStartsDayEnds;
    const auto skills = SkillManager::Instance();
    for (const SkillIDEnum skill :
         {SkillIDEnum::DiskonBills1, SkillIDEnum::DecreaseDeliveryTime, SkillIDEnum::IncreaseCustomerMovement1}) {
        ASSERT_TRUE(skills->BuySkill(skill));
    }
    ASSERT_TRUE(TokoBukuTeknikManager::Instance()->UpgradeTeknik(TokoBukuTeknikTypeEnum::JamKerja));
    const float longer = TokoBukuTeknikManager::Instance()->GetCurrValue(TokoBukuTeknikTypeEnum::JamKerja);
    ASSERT_GT(longer, 0);

    // As bought, and as loaded.
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        const auto percent = [&](SkillStatBuffTypeEnum buff) {
            // Looked up at each call, because the second run works with the manager made by the
            // restart.
            return SkillManager::Instance()->BuffValue(buff, SkillStatBuffValueType::Percentage);
        };
        EXPECT_GT(Business().billReduction, 0);
        EXPECT_EQ(Business().billReduction, percent(SkillStatBuffTypeEnum::DiskonBills));
        EXPECT_EQ(Business().custMoveSpeedIncrease, percent(SkillStatBuffTypeEnum::IncreaseCustomerMovement));
        EXPECT_EQ(Business().decreaseDeliveryTime,
                  FloorToInt(SkillManager::Instance()->BuffValue(SkillStatBuffTypeEnum::DecreaseDeliveryTime,
                                                                 SkillStatBuffValueType::Point)));
        EXPECT_GT(Business().decreaseDeliveryTime, 0);
        // No skill for staff pay was bought, so this one must stay at zero while its neighbours
        // change.
        EXPECT_EQ(Business().staffPayReduction, 0);
        EXPECT_EQ(Clock().nightStartsDayEnds, closing + longer);
        if (run == 0) SaveAndRestart();
    }

    // Half an hour before the new closing time the shift may still start, but is already in its
    // last stretch.
    SetHour(closing + longer - 0.5f);
    Business().StartShift();
    Step(2);
    EXPECT_EQ(Business().ShiftState(), Shift::InProgressCloseToFinish);
    EXPECT_TRUE(Business().IsBusinessOpen()) << "open beyond the old closing hour";
}

TEST_F(DailyRound, WhatDoesNotKeepOvernightIsClearedAway) {
    // Defined before the game starts, so that the scene is built with it. Only nasi-bungkus is on
    // the list; potted-palm is the control that has to survive the same night.
    Define("Scenes/Town/Places/Leftovers For Tests",
           "- {extend: ~Business, BusinessManager: {endShiftClearBuildItemList: [nasi-bungkus]}}");
    StartGame({.day = 2});
    Inventory().AddItem(Item("nasi-bungkus"), InventoryTypeEnum::GlobalBag, 2);
    Inventory().AddItem(Item("potted-palm"), InventoryTypeEnum::GlobalBag);
    Hold("nasi-bungkus");
    Place("nasi-bungkus", {-2, 0, 12});
    Place("potted-palm", {-1, 0, 12});
    // Counted after placing, so palms that the town may have of its own do not upset the
    // comparison.
    const int palms = Count(OnTheGround("potted-palm"));
    // Without this check, a failed Hold would let the later test for an empty hand pass for
    // nothing.
    ASSERT_TRUE(Inventory().HasItem("nasi-bungkus", InventoryTypeEnum::Hand));

    PassNight();
    for (const auto inventory : {InventoryTypeEnum::GlobalBag, InventoryTypeEnum::Hand}) {
        EXPECT_FALSE(Inventory().HasItem("nasi-bungkus", inventory)) << EnumName(inventory);
    }
    EXPECT_TRUE(OnTheGround("nasi-bungkus").empty());
    EXPECT_TRUE(Inventory().HasItem("potted-palm", InventoryTypeEnum::GlobalBag));
    EXPECT_EQ(Count(OnTheGround("potted-palm")), palms);
}

// What the scene may wire up, though nothing in the town does.
TEST_F(DailyRound, TheSpareShortcutsOfTheDayWork) {
    StartGame({.day = 2});
    StartShift();
    Scenes::Find<OnTriggerInteractSleep>()->SleepDaySkipToNight();
    // Both conditions are needed: the clock may reach night while the screen is still dark, and
    // the checks below are about the state after the fade.
    EXPECT_TRUE(WaitUntil([&] { return Clock().IsNight() && IsFadeOver(); }, 5)) << "the sleep does not lead to night";
    EXPECT_EQ(Business().ShiftState(), Shift::Finished);
    EXPECT_FALSE(Business().IsBusinessOpen());
    EXPECT_FALSE(PlayerScript::Existing()->PlayerActionsDisabled());

    Business().FadeOutDoneDay2();
    Step(2);
    EXPECT_THAT(notices, testing::Contains("popup-new-bills")) << "whatever the day";
    // The toggle does not ask for the hour or the shift: it opens the business at night, after the
    // shift has finished.
    Business().ToggleBusinessOpen();
    EXPECT_TRUE(Business().IsBusinessOpen());
}

TEST_F(DailyRound, TheLightingSettingPutsOutOnlyTheLampsBesideTheSun) {
    StartGame();
    Save().lighting = 0;
    Build(R"(
        DayNightObjectActivator: {lightsYangTidakMasukDayNightManager: [./Test Bulb, ./Test Beam]}
        children: [{name: Test Bulb, Light: {}}, {name: Test Beam, Light: {kind: Directional}}])");
    Step(2);
    EXPECT_FALSE(Find<Light>("Test Bulb")->IsEnabled());
    EXPECT_TRUE(Find<Light>("Test Beam")->IsEnabled());

    // Writing the setting is not enough; the lamps follow the event. No step comes after it, so
    // the handler itself has to light the bulb again.
    Save().lighting = 1;
    GameUIScreensManager::Existing()->Screen<SettingsScript>("settingsScreen")->OnSettingsChanged.Raise();
    EXPECT_TRUE(Find<Light>("Test Bulb")->IsEnabled());
}

TEST_F(DailyRound, DayEventsAndClockDisplaysFollowTheDay) {
    StartGame({.day = 3});
    // Day 3 stands in both lists, and the banner shows, so the whitelist wins. The checks at the
    // end treat the listed 3 as a period: 6 counts, 5 does not, and 0 is left out although it
    // divides evenly.
    const auto event = Build<BusinessDayCountEvent>(R"(
        BusinessDayCountEvent: {whitelistDays: [3], blackistDays: [3, 4], onDay: ./Banner SceneObject.SetActive}
        TimeUI: {timeText: ./Hour Label, dayText: ./Weekday Label}
        TimeAnalogClockDisplay: {hourHand: ./Hour Hand, midnightHourHandRot: 90}
        children: [{name: Banner, active: false}, {name: Hour Label, LanguageText: {}}, {name: Weekday Label, LanguageText: {}},
                   {name: Hour Hand}])");
    // Where the hand points on the dial, by the angle about its axle.
    const auto handAt = [&](float hour) {
        SetHour(hour);
        // Turning "up" by an angle a about the axle gives (-sin a, cos a), so atan2(-x, y) returns
        // a itself.
        const Vec3 tip = Find("Hour Hand")->LocalRotation() * kUp;
        return Degrees(std::atan2(-tip.x, tip.y));
    };
    const auto status = Find<Text>("Clock Plate/Words/Status");
    Step(2);
    EXPECT_TRUE(Find("Banner")->IsActive());
    EXPECT_EQ(Find<Text>("Hour Label")->GetText(), "07:00");
    EXPECT_EQ(status->GetText(), Localize("status-text-not-open"));
    // The hand goes round once in 24 hours, backwards from 90 at midnight: 90 - 15 * 6 = 0 and 90
    // - 15 * 12 = -90. At 18 it stands at -180, which atan2 may also give as 180, hence the
    // absolute value.
    EXPECT_NEAR(handAt(6), 0, 0.01f);
    EXPECT_NEAR(handAt(12), -90, 0.01f);
    EXPECT_NEAR(std::abs(handAt(18)), 180, 0.01f);
    SetHour(21);
    EXPECT_EQ(Find<Text>("Hour Label")->GetText(), Localize("ui-time-display-night-time"));
    EXPECT_EQ(Find<Text>("Clock Plate/Time")->GetText(), "21:00") << "the HUD keeps the time";
    EXPECT_EQ(status->GetText(), Localize("status-text-close"));
    EXPECT_TRUE(Find("Clock Plate/Read The Report")->IsActive());

    PassNight();
    EXPECT_FALSE(Find("Banner")->IsActive());
    EXPECT_EQ(Find<Text>("Weekday Label")->GetText(), Localize(EnumName(Clock().GetDayID())));
    EXPECT_TRUE(event->IsOnDay(6));
    EXPECT_FALSE(event->IsOnDay(5));
    EXPECT_FALSE(event->IsOnDay(0));
}

TEST_F(DailyRound, FiveClearDaysAreFollowedByWeathersOfThreeToFiveDays) {
    StartGame({.day = 1});
    std::vector<int> changes;
    WeatherType last = WeatherType::Normal;
    while (Ledger::Day() < 30) {
        PassNight();
        // The exchange stores today's weather and returns yesterday's, so a day is noted when the
        // two differ.
        if (std::exchange(last, WeatherSystem::Now()) != WeatherSystem::Now()) changes.push_back(Ledger::Day());
    }
    // Even with the longest spells the changes fall on days 6, 11, 16, 21 and 26, which makes five
    // by day 30. Two equal weathers in a row would show up as too long a gap.
    ASSERT_GE(Count(changes), 5);
    EXPECT_EQ(changes.front(), 6);
    for (int i = 1; i < Count(changes); ++i) EXPECT_THAT(changes[i] - changes[i - 1], testing::AnyOf(3, 4, 5));
}

TEST_F(DailyRound, RainComesBackWithTheSaveStaysOutdoorsAndLeavesNothingBehind) {
    StartGame({.day = 8});
    // Loaded into the running system and then saved, so the rain seen below has come through the
    // save.
    WeatherSystem::Existing()->Load({static_cast<int>(WeatherType::Raining), 2, 3});
    SaveAndRestart();
    PlacePlayer({0, 1, 9}, {});
    StepSeconds(2);

    const auto weather = WeatherSystem::Existing();
    const auto rain = Find<ParticleEmitter>("Raindrops");
    const auto rainLight = Clock().lightPreset;
    const auto dropsIn = [&](Bounds place) {
        return std::ranges::count_if(rain->Particles(),
                                     [&](const auto& drop) { return place.Contains(drop.position); });
    };
    // The player stands inside this box, which has to stay dry. The next box must hold more than
    // 20 drops, or the zero would also pass with no rain at all.
    EXPECT_EQ(dropsIn({{-6, 0, 7}, {12, 7, 20}}), 0);
    EXPECT_GT(dropsIn({{-6, 0, -3}, {12, 7, 4}}), 20);
    const Ref<SceneObject> garage = Find("Old Garage");
    const auto inGarage = [&](Vec3 corner, Vec3 opposite) {
        // The box starts as a single point and then grows to the opposite corner. If the garage is
        // turned, the corners can change places in the world, and using them directly as minimum
        // and maximum could give an inverted box.
        Bounds place{garage->PointToWorld(corner), garage->PointToWorld(corner)};
        place.Include(garage->PointToWorld(opposite));
        return dropsIn(place);
    };
    PlacePlayer(garage->PointToWorld({0, 1, -1.7f}), {});
    StepSeconds(2);
    EXPECT_EQ(inGarage({-1.9f, 0, -3.4f}, {1.9f, 2.5f, 0}), 0) << "nor in the old garage";
    // Drops in the yard prove that the rain has reached this spot, which gives the zero inside the
    // garage its meaning.
    EXPECT_GT(inGarage({-4, 0, 2}, {4, 3, 6}), 0) << "but in its yard";
    PlacePlayer({0, 1, 9}, {});
    StepSeconds(1);
    EXPECT_TRUE(weather->weatherAudioSource->IsPlaying());
    // Kept until after the night, when the reference has to be empty because the person has gone
    // with the rain.
    const Ref<SceneObject> watcher = Find("Weather/People")->Child(0);

    // Whoever stands out in it says so to a player who comes near, and falls silent when the player has gone.
    const auto balloon = watcher->FindDescendant("Balloon")->Get<UiGroup>();
    const std::string line = watcher->FindDescendant("Words")->Get<Text>()->GetText();
    EXPECT_THAT(line, testing::AnyOf(Localize("weather-talk-rain-1"), Localize("weather-talk-rain-2"),
                                     Localize("weather-talk-rain-3")));
    EXPECT_EQ(balloon->Alpha(), 0);
    PlacePlayer(watcher->Position() + Vec3(1.5f, 1, 0), {});
    EXPECT_TRUE(WaitUntil([&] { return balloon->Alpha() == 1; }, 1)) << "the one out in the rain says nothing";
    PlacePlayer({0, 1, 9}, {});
    EXPECT_TRUE(WaitUntil([&] { return balloon->Alpha() == 0; }, 1)) << "the one out in the rain goes on talking";

    const auto app =
        Build<SmartphoneWeatherUI>("{Canvas: {}, children: [{name: App, template: BusinessDay/WeatherApp}]}");
    Save().genericSavedStringList = {SmartphoneWeatherUI::kUnreadMarker};
    app->OpenMenu();
    Step(2);
    EXPECT_EQ(Find<Text>("App/Title")->GetText(), Localize("weather-rain"));
    EXPECT_TRUE(Save().genericSavedStringList.empty());

    // The app stays open through the night, so its title has to change without OpenMenu being
    // called again.
    PassNight();
    EXPECT_NE(WeatherSystem::Now(), WeatherType::Raining);
    EXPECT_NE(Find<Text>("App/Title")->GetText(), Localize("weather-rain"));
    EXPECT_FALSE(rain->Object()->IsActive());
    EXPECT_FALSE(watcher);
    EXPECT_FALSE(Clock().lightPreset == rainLight);
}

TEST_F(DailyRound, TheCalendarTurnsAndMendsADateOutOfRange) {
    StartGame();
    const auto calendar = CalendarSystem::Existing();
    using Date = std::pair<int, int>;
    // A month out of range becomes January and keeps its day, while a bad day goes back to the
    // first: 30 February loads as 1 February, not as the month's last day. 31 December must come
    // last, as the turn of the year below starts from it.
    for (const auto& [saved, loaded] : std::vector<std::pair<Date, Date>>{
             {{0, 0}, {1, 1}}, {{13, 9}, {1, 9}}, {{2, 30}, {2, 1}}, {{12, 31}, {12, 31}}}) {
        calendar->Load(saved.first, saved.second);
        EXPECT_EQ(calendar->Save(), loaded);
    }

    std::vector<std::string> raised;
    calendar->onEnterSpecificDate.Add(Unowned([&](int date) { raised.push_back(fmt::format("date {}", date)); }));
    calendar->onEnterSpecificMonth.Add(Unowned([&](int month) { raised.push_back(fmt::format("month {}", month)); }));
    calendar->onYearChange.Add(Unowned([&] { raised.push_back("year"); }));
    calendar->OnDayChange();
    // The date is raised before the month is turned over, so listeners hear 31 + 1 = 32 and not 1.
    // The year follows, and the new month comes last.
    EXPECT_THAT(raised, ElementsAre("date 32", "year", "month 1"));
    EXPECT_EQ(calendar->TotalDay(), 365);
}

TEST_F(DailyRound, ThePlanOfSpecialDaysIsKeptAndShown) {
    // Equal smallest and largest gaps leave nothing to chance, so the plan can be compared letter
    // by letter. The second entry belongs to February and starts on the 28th, to try the month's
    // end.
    Define("Calendar/Year", R"(
        asset: AnnualEventData
        monthlyEventDatas:
          - {events: [football, new-year, market], minDayGap: 2, maxDayGap: 2}
          - {events: [{like: Calendar/Days/harvest, startDate: 28}]})");
    StartGame();
    const auto firstDays = [](int month, int count) {
        std::string initials;
        for (const auto& day : DayEventHandler::Existing()->GetEventsForThisMonth(month)) {
            // One character for each day: a dot for a free day, a dash for a gap, otherwise the
            // first letter of the event.
            initials += day.eventID.empty()                             ? '.'
                        : day.eventID == DayEventHandler::gapDayEventID ? '-'
                                                                        : day.eventID[0];
        }
        return initials.substr(0, count);
    };
    // New year comes first although football is listed before it. It takes day 1, the gap days 2
    // and 3, football 4 to 6, and market 9 and 10.
    EXPECT_EQ(firstDays(1, 14), "n--fff--mm--..");
    EXPECT_EQ(firstDays(3, 2), "..") << "nothing spills over";

    // Three nights lead from 1 to 4 January, the first day of football.
    for (int day = 1; day < 4; ++day) PassNight();
    // No event in the plan has this name, so finding its "k" after the restart proves that the
    // plan was loaded and not drawn up again.
    DayEventHandler::Existing()->GetEventForThisDate(3, 1)->eventID = "kept";
    SaveAndRestart();
    EXPECT_EQ(firstDays(3, 2), "k.");
    EXPECT_EQ(DayEventHandler::Existing()->Save().currentActiveEvent, "football");

    const auto page = Find<UICalendar>("Calendar Screen");
    const auto shown = [&](const char* name) { return page->Object()->FindDescendant(name)->Get<Text>()->GetText(); };
    page->OpenMenu();
    EXPECT_EQ(shown("Date"), "4 January");
    EXPECT_EQ(shown("Name"), Localize("calendar-football"));
    // One page back from January is December, opened at its first day.
    page->TurnPage(-1);
    EXPECT_EQ(shown("Date"), "1 December");
    EXPECT_EQ(shown("Name"), Localize("ui-calendar-event-no-event"));

    Save().Part<BusinessDaySaved>().eventDaySaveData.calendarVersionID = "older";
    // Gathering would let the running game write its own version over the changed one, so the save
    // is written as it stands and the restart does not save again. The plan with another version
    // is dropped, and "kept" with it.
    Save().SaveAllData({.gather = false});
    RestartGame();
    EXPECT_EQ(firstDays(3, 2), "..");
}

TEST_F(DailyRound, AComicEntryShowsItsPictureAndTitleUntilReset) {
    StartGame();
    const auto entry = Build<ComicInfoEntry>(R"(
        ComicInfoEntry: {comicIcon: ./Comic Cover, comicTitle: ./Comic Title}
        children: [{name: Comic Cover, Image: {}}, {name: Comic Title, LanguageText: {}}])");
    entry->SetupEntry("🎆", "calendar-football");
    Step();
    EXPECT_TRUE(entry->IsUsed());
    EXPECT_EQ(Find<Image>("Comic Cover")->GetSprite(), Sprite("🎆"));
    EXPECT_EQ(Find<Text>("Comic Title")->GetText(), Localize("calendar-football"));

    entry->ResetEntry();
    Step();
    EXPECT_FALSE(entry->IsUsed());
    EXPECT_FALSE(Find<Image>("Comic Cover")->GetSprite());
    EXPECT_EQ(Find<Text>("Comic Title")->GetText(), "NO COMIC");
}

TEST_F(Particles, AreCulledByTheirPlaceInTheWorldAndTheVolumesOwnShape) {
    // The motes are simulated in their emitter's own space, and both objects stand at x = 10. A
    // local (0, 1, 0) is therefore (10, 1, 0) in the world, on the ball's surface. Taken for a
    // world position it would lie far from the ball and survive.
    const auto culler = Build<ParticleCuller>(R"(
        - {name: Motes, at: [10, 0, 0], ParticleEmitter: {rate: 0, worldSpace: false}, ParticleCuller: {particleSystems: .}}
        - {name: Ball, at: [10, 0, 0], SphereCollider: {radius: 1, trigger: true}, ParticleKillVolume: {}})");
    const auto motes = culler->Get<ParticleEmitter>();
    const auto survives = [&](Vec3 localPlace) {
        // The emitter has a rate of 0 and the particle a life of 9, so a missing particle was
        // culled and did not die of age.
        motes->Particles() = {{.position = localPlace, .remainingLife = 9, .life = 9}};
        Step(4);
        return !motes->Particles().empty();
    };
    EXPECT_FALSE(survives({0, 1, 0}));
    EXPECT_FALSE(survives({0, 1.005f, 0})) << "within the exact test's tolerance, just outside the box";
    EXPECT_TRUE(survives({0, 1.05f, 0}));
    // Inside the ball's bounding box but about 1.27 from its centre, so a test by the box alone
    // would kill it.
    EXPECT_TRUE(survives({0.9f, 0.9f, 0}));
    Find("Ball")->SetActive(false);
    EXPECT_TRUE(survives({0, 0, 0}));
}

}  // namespace
}  // namespace pundo
