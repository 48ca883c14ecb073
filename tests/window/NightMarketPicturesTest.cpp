#include "engine/render/Graphics.h"
#include "engine/ui/UiQueries.h"
#include "game/business_day/clock/DayNightManager.h"
#include "game/framework/localisation/Language.h"
#include "game/minigames/market/BallThrow.h"
#include "game/minigames/market/BalloonDarts.h"
#include "game/minigames/market/MarketMenus.h"
#include "game/minigames/market/NightMarket.h"
#include "game/minigames/market/RingToss.h"
#include "game/minigames/market/WheelOfFortune.h"
#include "game/player/PlayerScript.h"
#include "support/driver/Driver.h"
#include "support/game/GameTest.h"

namespace pundo {
namespace {

using MarketState = PasarMalamMinigameBase::PasarMalamMinigameState;

struct NightMarketPictures : GameTest {
    // Waits for the screen to settle and takes it, with no text cut off.
    void Shoot(Driver& driver, const std::string& name) {
        driver.Wait(0.6f);
        driver.Screenshot("market-" + name);
        for (const VisibleText& text : Ui::VisibleTexts()) EXPECT_FALSE(text.cutOff) << name << ": " << text.text;
    }

    void InEveryLanguage(Driver& driver, const std::string& name) {
        for (const auto& [language, suffix] : {std::pair(Language::English, "english"),
                                               {Language::Indonesia, "indonesian"},
                                               {Language::Melayu, "malay"}}) {
            Save().SetLanguageUsed(language);
            Shoot(driver, name + "-" + suffix);
        }
        Save().SetLanguageUsed(Language::English);
    }

    void OpenStall(Driver& driver, const std::string& counter, const std::string& menu) {
        driver.WalkTo(counter, 1.2f);
        driver.LookAt(counter);
        driver.Wait(0.3f);
        driver.Press("Interact");
        driver.WaitUntil(
            menu + " opens", [&, this] { return Find<PasarMalamMainMenu>(menu)->IsMenuShown(); }, 3);
    }

    void Leave(Driver& driver, const std::string& menu) {
        driver.Tap(menu + "/Panel/Leave");
        driver.Wait(1);
    }
};

// The market by day and by night, and every stall's menu, prizes, lesson and game, in each language.
TEST_F(NightMarketPictures, TheMarketAndEveryStallInEveryLanguage) {
    StartGame({.money = 100000, .prepare = [](OfflineDataManager& save) { save.moneyTicket = 3; }});
    Driver driver(*this);
    const auto player = PlayerScript::Existing();
    player->TeleportPlayer({-3, 0, -37}, {4, 200, 0}, false, true);
    Shoot(driver, "by-day");
    DayNightManager::Instance()->timeOfDay = 20;
    driver.Wait(1);
    Shoot(driver, "by-night");
    // Open, with its keepers and lamps, the market stays within the town's budget of a view.
    const auto cost = [] { return World<Graphics>().LastStatistics().triangles; };
    EXPECT_LE(cost(), 100'000);
    player->TeleportPlayer({7, 0, -38}, {6, 150, 0}, false, true);
    Shoot(driver, "by-night-east");
    EXPECT_LE(cost(), 100'000);
    player->TeleportPlayer({0, 0, -23}, {2, 180, 0}, false, true);
    Shoot(driver, "by-night-gate");
    EXPECT_LE(cost(), 100'000);
    fmt::print("The open market costs {} triangles from the gate\n", cost());

    const std::pair<const char*, const char*> stalls[] = {{"Ring Toss", "ring-toss"},
                                                          {"Balloon Darts", "balloon-darts"},
                                                          {"Ball Throw", "ball-throw"},
                                                          {"Wheel", "wheel"}};
    for (const auto& [stall, name] : stalls) {
        const std::string menu = std::string(stall) + " Menu";
        OpenStall(driver, std::string(stall) + " Play", menu);
        InEveryLanguage(driver, std::string(name) + "-menu");
        driver.Tap(menu + "/Panel/Prizes Button");
        InEveryLanguage(driver, std::string(name) + "-prizes");
        driver.PressControl(Key::Escape);
        driver.Wait(0.8f);
        driver.Tap(menu + "/Panel/How Button");
        InEveryLanguage(driver, std::string(name) + "-how");
        driver.Tap(menu + "/How To Play/Back");
        driver.Wait(0.8f);
        driver.Tap(menu + "/Panel/Pay");
        driver.Wait(1);
        Shoot(driver, std::string(name) + "-countdown");
        driver.Wait(3.6f);
        if (std::string_view(stall) == "Ball Throw") driver.SetPointerHeld(true);
        if (std::string_view(stall) == "Ring Toss") {
            driver.PressControl(Key::Space);
            driver.Wait(0.4f);
        }
        Shoot(driver, std::string(name) + "-game");
        driver.SetPointerHeld(false);
        driver.WaitUntil(
            "the result", [this] { return Find<MinigamePasarMalamRewardUI>("Market Result/Panel")->IsShown(); }, 40);
        driver.Wait(1.2f);
        InEveryLanguage(driver, std::string(name) + "-result");
        driver.Tap("Market Result/Panel/Card/Claim");
        driver.Wait(1);
        Leave(driver, menu);
    }
}

}  // namespace
}  // namespace pundo
