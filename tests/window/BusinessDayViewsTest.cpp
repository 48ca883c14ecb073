/*
 * Sets the hour, the weather, the bills or the ledger directly and photographs what the player
 * would then see, in the world or on a screen. World pictures place the player, let him land and
 * turn him to a subject; screen pictures open a screen, check that it is open, and close it before
 * going on. The last test goes through the screens again in two languages and checks that no text
 * is cut off.
 */
#include "engine/core/Format.h"
#include "engine/ui/UiQueries.h"
#include "game/business_day/bills/BusinessBillsSystem.h"
#include "game/business_day/weather/WeatherData.h"
#include "game/business_day/weather/WeatherSystem.h"
#include "game/framework/scenes/PlayerPlacement.h"
#include "game/ui/GameUIScreensManager.h"
#include "support/driver/Driver.h"
#include "support/game/DayTest.h"
#include "support/game/play/Stallkeeper.h"
#include "window/Pictures.h"

namespace pundo {
namespace {

class BusinessDayViews : public DayTest {
protected:
    void Photograph(const std::string& name, Vec3 feet, Vec3 subject) {
        Driver driver(*this);
        // Starts above the given spot and drops, so the floor there decides the height of the
        // eyes. Looking before he has landed would aim from the wrong height.
        PlacePlayer(feet + kUp, {});
        WaitForThePlayerToLand(driver);
        driver.LookAt(subject);
        WaitForPicture(driver);
        driver.Screenshot("day-" + name);
    }

    void PhotographScreen(const std::string& name) {
        Driver driver(*this);
        WaitForPicture(driver);
        // Without this check a screen that failed to open would still give a picture, only of the
        // world behind it.
        EXPECT_TRUE(GameUIScreensManager::Existing()->IsScreenOpen()) << name;
        driver.Screenshot("day-" + name);
        // Asked for while the screen is still open and waited on after the close. Waiting for it
        // keeps the next screen from being opened over one that is still going.
        const auto closed = ScreenClosed();
        GameUIScreensManager::Existing()->CloseCurrOpenedScreen();
        driver.WaitUntil("the screen has closed", closed);
    }
};

TEST_F(BusinessDayViews, EachWeatherAndTheNight) {
    StartGame({.day = 8});
    SetHour(10);
    const auto weather = WeatherSystem::Existing();
    for (const WeatherType type :
         {WeatherType::Raining, WeatherType::Sunny, WeatherType::Snowing, WeatherType::Normal}) {
        // The rain pictures leave the player at the gym, so each weather begins by bringing him
        // back to the street.
        PlacePlayer({3, 1, -2}, {});
        // Must come before SetWeather: Now() still names the outgoing weather here, and afterwards
        // it would name the new one.
        weather->GetWeatherData(WeatherSystem::Now())->ResetWeather();
        weather->SetWeather(type);
        ASSERT_EQ(WeatherSystem::Now(), type);
        Photograph("weather-" + ToLower(EnumName(type)), {3, 0, -2}, {3, 2.5f, 7});
        if (type == WeatherType::Raining) {
            Photograph("rain-from-indoors", {1, 0, 12}, {0, 1.5f, 3});
            const Vec3 watcher = Find("Weather/People")->Child(0)->Position();
            // Stands 2.5 from the watcher on the side towards z = 0. A watcher at z = 4 is seen
            // from 1.5, one at z = -4 from -1.5.
            const Vec3 street = watcher.z > 0 ? Vec3(0, 0, -2.5f) : Vec3(0, 0, 2.5f);
            Photograph("rain-watcher", watcher + street, watcher + Vec3(0, 1.9f, 0));
            const Ref<SceneObject> garage = Find("Old Garage");
            // Both points are given in the garage's own space, so the view follows if the garage
            // is moved or turned.
            Photograph("rain-in-garage", garage->PointToWorld({0, 0, -2.6f}), garage->PointToWorld({0, 1.2f, 3}));
            Photograph("rain-at-the-gym", {14, 0, 32.5f}, {14, 1.5f, 24});
        }
    }
    // Normal comes last in the list above, so this and the pictures below are taken in that
    // weather.
    Photograph("yard", {-8, 0, 1}, {-9, 1, 8});
    Photograph("wall", {-2, 0, 11}, {-2.5f, 1.8f, 15});
    SetHour(20);
    Photograph("night", {-1, 0, 1}, {-1, 1.8f, 7});
    Photograph("back-room", {-3.5f, 0, 15.6f}, {-3.4f, 0.9f, 18});
}

TEST_F(BusinessDayViews, TheBillsApp) {
    StartGame({.money = 50000, .day = 5});
    Business().billSystem->Load({{1, 4000}, {2, 4000}, {3, 4000}, {4, 6000}}, {{3, 6000}, {4, 9000}});
    Driver driver(*this);
    GameUIScreensManager::Existing()->OpenPcOpScreen(Find("PC Camera"));
    driver.Tap("Bills Icon");
    WaitForPicture(driver);
    // Taken directly and not through PhotographScreen, which would close the screen before the
    // loan tab could be tapped.
    driver.Screenshot("day-bills");
    driver.Tap("Loan Tab");
    PhotographScreen("loan");
}

TEST_F(BusinessDayViews, TheScreensAndTheFirstNight) {
    StartGame({.day = 1});
    const auto screens = GameUIScreensManager::Existing();
    screens->OpenBoostCustScreen();
    PhotographScreen("boost");
    screens->OpenCalendarScreen();
    PhotographScreen("calendar");
    screens->OpenNewspaperScreen();
    PhotographScreen("newspaper");
    screens->Open("protectionScreen");
    PhotographScreen("protection");

    SetHour(20);
    // Gives the daily report figures to show, as no customer has been served in this test.
    for (const auto stat : {BusinessStatTypeEnum::RegularCustServed, BusinessStatTypeEnum::PundoSold})
        Ledger::AddStat(stat, 12);
    for (const auto stat : {BusinessStatTypeEnum::MoneyGained, BusinessStatTypeEnum::JualPundoEarned})
        Ledger::AddStat(stat, 132000);
    screens->OpenDailyReportScreen();
    PhotographScreen("report");

    Driver driver(*this);
    Business().GoToNextDay();
    for (int shot = 1; shot <= 3; ++shot) {
        // The waits are 4.2, 3.5 and 3.5 s, each on top of the time that the pictures before it
        // took. The shots show the passing night only while these fit its pace.
        driver.Wait(shot == 1 ? 4.2f : 3.5f);  // moments of the night's passing
        ScreenshotInEveryLanguage(driver, fmt::format("day-first-night-{}", shot));
    }
}

// The longer Indonesian and Malay words, on every screen of the business day.
TEST_F(BusinessDayViews, EveryScreenFitsInIndonesianAndMalay) {
    StartGame({.money = 50000, .day = 5});
    Business().billSystem->Load({{1, 4000}, {2, 4000}}, {{2, 6000}});
    SetHour(20);
    Driver driver(*this);
    const auto screens = GameUIScreensManager::Existing();
    const Ref<SceneObject> pcCamera = Find("PC Camera");
    // The first entry spells out std::pair so that the type of the list can be deduced; the second
    // is then converted to it.
    for (const auto& [language, name] : {std::pair(Language::Indonesia, "indonesian"), {Language::Melayu, "malay"}}) {
        Save().SetLanguageUsed(language);
        // Six pages in two languages give twelve pictures, with names such as day-malay-loan. The
        // openers hold references to the locals above, so they must not outlive this test.
        const std::vector<std::pair<std::string, std::function<void()>>> pages{
            {"boost", [&] { screens->OpenBoostCustScreen(); }},
            {"calendar", [&] { screens->OpenCalendarScreen(); }},
            {"newspaper", [&] { screens->OpenNewspaperScreen(); }},
            {"protection", [&] { screens->Open("protectionScreen"); }},
            {"report", [&] { screens->OpenDailyReportScreen(); }},
            {"loan", [&] {
                 screens->OpenPcOpScreen(pcCamera);
                 driver.Tap("Bills Icon");
                 driver.Tap("Loan Tab");
             }}};
        for (const auto& [page, open] : pages) {
            open();
            WaitForPicture(driver);
            driver.ExpectNoTextCutOff(fmt::format("{} in {}", page, name));
            driver.Screenshot(fmt::format("day-{}-{}", name, page));
            const auto closed = ScreenClosed();
            screens->CloseCurrOpenedScreen();
            driver.WaitUntil("the screen has closed", closed);
        }
    }
}

}  // namespace
}  // namespace pundo
