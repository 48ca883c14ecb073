#include <fmt/format.h>

#include "engine/services/AdvertService.h"
#include "engine/services/Services.h"
#include "game/framework/GameInputManager.h"
#include "game/framework/localisation/Language.h"
#include "game/framework/localisation/Localize.h"
#include "game/framework/scenes/PlayerPlacement.h"
#include "game/items/inventory/InventoryManager.h"
#include "game/minigames/casino/BlackJack.h"
#include "game/minigames/casino/CasinoManager.h"
#include "game/minigames/fishing/Fishing.h"
#include "game/minigames/fishing/FishingBar.h"
#include "game/player/PlayerScript.h"
#include "game/player/health/PlayerHealthSystem.h"
#include "game/ui/OpenClosePopUp.h"
#include "game/ui/UIUtilityManager.h"
#include "support/driver/Driver.h"
#include "support/game/DayTest.h"
#include "support/game/play/Stallkeeper.h"

namespace pundo {
namespace {

// The casino, the gym and the pond as a player meets them: by keys and mouse, and fishing by the gamepad alone too.
class Minigames : public DayTest, public testing::WithParamInterface<Scheme> {
protected:
    static int AllFish() {
        int count = 0;
        for (const char* id : {"ikan-mujair", "ikan-sepat", "ikan-nila", "ikan-lele", "ikan-gurame", "ikan-arwana"})
            count += InventoryManager::Instance()->GetItemStock(id, InventoryTypeEnum::GlobalBag);
        return count;
    }

    Ref<FishingSystem> Fishing() const { return Find<FishingSystem>("Fishing System"); }
    bool BackOnTheJetty() const {
        return Fishing()->State() == FishingSystem::fishingState::IDLE && !Fishing()->CurrentSpot() &&
               !GameInputManager::Instance()->IsInUIPanel();
    }

    // Casts off the end of the jetty and waits until the line is out.
    void Cast() {
        driver.WalkTo("Jetty Fishing", 1);
        driver.LookAt("Jetty Fishing");
        driver.Press("Interact");
        driver.WaitUntil(
            "the line is out", [&] { return Fishing()->State() == FishingSystem::fishingState::FISHING; }, 8);
    }

    // The pull: the on-screen button by the mouse, the trigger on the pad.
    void Pull() {
        if (GetParam() == Scheme::KeyboardAndMouse) return driver.Tap("Fishing Screen/Pull");
        driver.Press("Main Interact Held Pickable");
    }

    // Waits for the hint to pull, pulls, and stops the pointer each time it crosses the green until the fish is
    // landed.
    void LandAFish() {
        driver.WaitForText(Localize("minigame-fishing-pull-rod"), 12);
        Pull();
        const auto bar = Fishing()->Bar();
        for (int press = 0; press < 40 && Fishing()->State() == FishingSystem::fishingState::PULLINGFISH; ++press) {
            const ZoneBounds green = bar->Green();
            driver.WaitUntil("the pointer in the green", [&] {
                return Fishing()->State() != FishingSystem::fishingState::PULLINGFISH ||
                       std::abs(bar->PointerX() - green.center) < green.extent * 0.5f;
            });
            if (Fishing()->State() != FishingSystem::fishingState::PULLINGFISH) break;
            Pull();
        }
    }

    Stallkeeper player{*this, GetParam()};
    Driver& driver = player.driver;
};

TEST_P(Minigames, TheJettyExplainsFishingOnceAndAFullMeterLandsAFishWithAnAdvertEveryFifthCatch) {
    StartGame();
    const std::string scheme = testing::PrintToString(GetParam());
    driver.WalkTo(Find("Jetty Tip")->Position() - Vec3(0, 0, 2.5f), 0.5f);
    driver.LookAt("Jetty Fishing");
    driver.Walk({0, 1}, 1.5f);
    driver.WaitForText(Localize("tip-fishing-minigame-1"));
    driver.Screenshot("fishing-tip-" + scheme);
    player.ReadTips();

    Cast();
    driver.Screenshot("fishing-line-out-" + scheme);
    Pull();
    driver.WaitUntil(
        "back on the jetty", [&] { return BackOnTheJetty(); }, 8);
    driver.WaitUntil("told of the empty hook",
                     [&] { return std::ranges::count(notices, std::string("minigame-fishing-catch-nothing")) == 1; });
    EXPECT_EQ(AllFish(), 0);

    std::string adverts;
    for (int catchNumber = 1; catchNumber <= 5; ++catchNumber) {
        driver.Wait(0.5f);
        Cast();
        LandAFish();
        driver.WaitForText(Localize("mini-game-fishing-got-reward").substr(0, 10), 6);
        if (catchNumber == 1) driver.Screenshot("fishing-landed-" + scheme);
        driver.WaitUntil(
            "the fish in the bag", [&] { return AllFish() == catchNumber; }, 4);
        adverts += Services::Adverts().IsShowing() ? 'A' : '.';
        if (Services::Adverts().IsShowing()) player.SitThroughAdvert();
        driver.WaitUntil(
            "back on the jetty", [&] { return BackOnTheJetty(); }, 8);
    }
    EXPECT_EQ(adverts, "....A") << "the fifth catch shows an advert";

    SaveAndRestart();
    driver.WalkTo(Find("Jetty Tip")->Position() - Vec3(0, 0, 2.5f), 0.5f);
    driver.LookAt("Jetty Fishing");
    driver.Walk({0, 1}, 1.5f);
    EXPECT_FALSE(driver.WaitAtMost(1.5f, [] {
        return UIUtilityManager::Instance()->popUpWindow->Object()->IsActive();
    })) << "the tip was read in this saved game";
    EXPECT_EQ(AllFish(), 5);
}

INSTANTIATE_TEST_SUITE_P(, Minigames, testing::Values(Scheme::KeyboardAndMouse, Scheme::Gamepad),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace pundo
