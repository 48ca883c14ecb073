/*
 * Photographs the night market by day and by night, then takes four stalls through menu, prizes,
 * lesson, payment, play and result, checking each picture for cut-off text and the night views for
 * their triangle count. Stallkeeper opens and leaves a stall and claims its prize, while the test
 * works the controls in between through the same driver. Every step starts from the screen the
 * last one left, so a panel has to be closed and at rest before the next button is tapped. The
 * result panel is found by one name for all the stalls, and it is claimed before the next stall
 * opens.
 */
#include "engine/render/Graphics.h"
#include "engine/scene/Scenes.h"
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
#include "support/game/play/Stallkeeper.h"
#include "window/Pictures.h"

namespace pundo {
namespace {

using MarketState = PasarMalamMinigameBase::PasarMalamMinigameState;

struct NightMarketPictures : GameTest {
    // Waits for the picture to settle and takes it, with no text cut off.
    void Shoot(Driver& driver, const std::string& name) {
        WaitForPicture(driver);
        driver.Screenshot("market-" + name);
        driver.ExpectNoTextCutOff(name);
    }

    void InEveryLanguage(Driver& driver, const std::string& name) {
        // The qualifier is needed: inside the fixture the plain name finds this member, which
        // hides the namespace's function and takes other arguments. A name of "wheel-menu" is
        // saved as "market-wheel-menu-" and the language's suffix.
        pundo::InEveryLanguage([&](Language, const std::string& suffix) { Shoot(driver, name + "-" + suffix); });
    }
};

// The market by day and by night, and every stall's menu, prizes, lesson and game, in each language.
TEST_F(NightMarketPictures, TheMarketAndEveryStallInEveryLanguage) {
    StartGame({.money = 100000, .prepare = [](OfflineDataManager& save) { save.moneyTicket = 3; }});
    Stallkeeper keeper(*this);
    Driver& driver = keeper.driver;
    const auto player = PlayerScript::Existing();
    player->TeleportPlayer({-3, 0, -37}, {4, 200, 0}, false, true);
    Shoot(driver, "by-day");
    DayNightManager::Instance()->timeOfDay = 20;
    // Setting the hour does not itself show that the market is open, so the night pictures wait
    // for the manager to say so.
    driver.WaitUntil("the market opens", [] { return PasarMalamManager::Existing()->IsOpen(); });
    Shoot(driver, "by-night");
    // Open, with its keepers and lamps, the market stays within the town's budget of a view.
    const auto cost = [] { return World<Graphics>().LastStatistics().triangles; };
    // The statistics are those of the last frame drawn, so the cost has to be read after the
    // picture and before the player is moved on.
    EXPECT_LE(cost(), 100'000);
    player->TeleportPlayer({7, 0, -38}, {6, 150, 0}, false, true);
    Shoot(driver, "by-night-east");
    EXPECT_LE(cost(), 100'000);
    player->TeleportPlayer({0, 0, -23}, {2, 180, 0}, false, true);
    Shoot(driver, "by-night-gate");
    EXPECT_LE(cost(), 100'000);
    fmt::print("The open market costs {} triangles from the gate\n", cost());

    // The first name finds scene objects and the second names pictures: "Ring Toss" leads to "Ring
    // Toss Menu" and "Ring Toss Stall", "ring-toss" to "market-ring-toss-countdown".
    const std::pair<const char*, const char*> stalls[] = {{"Ring Toss", "ring-toss"},
                                                          {"Balloon Darts", "balloon-darts"},
                                                          {"Ball Throw", "ball-throw"},
                                                          {"Wheel", "wheel"}};
    for (const auto& [stall, name] : stalls) {
        const std::string menu = std::string(stall) + " Menu";
        const auto shown = Find<PasarMalamMainMenu>(menu);
        // The wheel has no round of play, only a spin, which is over as its prize shows.
        const auto* const game = FindIf(PasarMalamManager::Existing()->Stalls(), [&](const auto& each) {
            return each->Object()->Name() == std::string(stall) + " Stall";
        });
        keeper.OpenMarketStall(stall);
        InEveryLanguage(driver, std::string(name) + "-menu");
        driver.Tap(menu + "/Panel/Prizes Button");
        // Where the menu has no Prizes child of its own, the list to wait for is the separate
        // "Wheel Prizes".
        WaitForStillPicture(driver, Scenes::FindObject(menu + "/Prizes") ? menu + "/Prizes" : "Wheel Prizes");
        InEveryLanguage(driver, std::string(name) + "-prizes");
        driver.PressControl(Key::Escape);
        // Both halves matter: a closed list does not mean that the menu has stopped moving, and a
        // tap on a moving button could miss.
        driver.WaitUntil("the prizes close",
                         [&] { return !shown->IsRewardListOpen() && IsAtRest(Find(menu + "/Panel/How Button")); });
        driver.Tap(menu + "/Panel/How Button");
        WaitForStillPicture(driver, menu + "/How To Play");
        InEveryLanguage(driver, std::string(name) + "-how");
        driver.Tap(menu + "/How To Play/Back");
        driver.WaitUntil("the lesson closes",
                         [&] { return !shown->IsHowToPlayOpen() && IsAtRest(Find(menu + "/Panel/Pay")); });
        driver.Tap(menu + "/Panel/Pay");
        // A second into the countdown.
        driver.Wait(1);
        // In the current language alone, as the countdown runs on while pictures are taken.
        Shoot(driver, std::string(name) + "-countdown");
        if (game) {
            driver.WaitUntil(
                "the countdown ends", [&] { return (*game)->State() == MarketState::GAME; }, 5);
            driver.Wait(2);  // a moment into the round, once its "Go!" has gone
        } else {
            driver.WaitUntil(
                "the wheel has stopped",
                [this] { return Find<MinigamePasarMalamRewardUI>("Market Result/Panel")->IsShown(); }, 10);
            WaitForPicture(driver, "Market Result/Panel");
        }
        // Held down until the game picture is taken, then let go below.
        if (std::string_view(stall) == "Ball Throw") driver.SetPointerHeld(true);
        if (std::string_view(stall) == "Ring Toss") {
            const auto toss = Find<LemparGelangMinigame>("Ring Toss Stall");
            driver.PressControl(Key::Space);
            // The throw must first be seen to begin. Straight after the key press CanThrow may
            // still be true from before, and the wait for the landing would then pass at once.
            driver.WaitAtMost(0.2f, [&] { return !toss->CanThrow(); });
            driver.WaitUntil(
                "the ring has landed", [&] { return toss->CanThrow(); }, 3);
        }
        Shoot(driver, std::string(name) + "-game");
        driver.SetPointerHeld(false);
        // A round gets up to 40 seconds to finish by itself. The wheel's result is already
        // showing, so its wait ends at once.
        driver.WaitUntil(
            "the result", [this] { return Find<MinigamePasarMalamRewardUI>("Market Result/Panel")->IsShown(); }, 40);
        WaitForPicture(driver, "Market Result/Panel");
        InEveryLanguage(driver, std::string(name) + "-result");
        keeper.ClaimMarketPrize();
        keeper.LeaveMarketStall(stall);
    }
}

}  // namespace
}  // namespace pundo
