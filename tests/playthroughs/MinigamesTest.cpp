#include <fmt/format.h>

#include "engine/scene/Scenes.h"
#include "engine/services/AdvertService.h"
#include "engine/services/Services.h"
#include "engine/ui/widgets/Button.h"
#include "game/framework/GameInputManager.h"
#include "game/framework/localisation/Language.h"
#include "game/framework/localisation/Localize.h"
#include "game/framework/scenes/PlayerPlacement.h"
#include "game/items/doors/DoorScript.h"
#include "game/items/inventory/InventoryManager.h"
#include "game/minigames/casino/BlackJack.h"
#include "game/minigames/casino/CasinoManager.h"
#include "game/minigames/casino/Casiyes.h"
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

// A night at the casino by keys and mouse.
class CasinoNight : public DayTest {
protected:
    static Ref<CasinoManager> Casino() { return CasinoManager::Existing(); }
    Ref<CasiyesMiniGame> Pick() const { return Find<CasiyesMiniGame>("Card Pick Screen"); }
    bool DoorShut() const { return Find("Casino Door")->Get<DoorScript>()->IsDisabled(); }

    void Nightfall() {
        SetHour(19.05f);
        driver.Wait(1);
    }
    void SitDown(const std::string& table) {
        driver.WalkTo(table + " Table/Seat", 1.2f);
        driver.Use(table + " Table/Seat");
        driver.Wait(1.5f);
    }
    // Starts a pick, sits through its advert, and turns the card of that multiple.
    void PlayAPick(float multiple) {
        driver.WaitUntil(
            "an advert is ready", [] { return Services::Adverts().CanShow(AdvertKind::Rewarded); }, 20);
        driver.Tap("Card Pick Screen/Menu/Window/Start");
        player.SitThroughAdvert();
        driver.WaitUntil(
            "the cards are laid", [&] { return Pick()->CanClick(); }, 45);
        for (const Ref<CasiyesCardObject>& card : Pick()->Cards()) {
            if (card->Multiplier() != multiple) continue;
            driver.Wait(0.6f);
            driver.Tap(card->Object());

            break;
        }
        const Ref<SceneObject> paid = Find("Card Pick Screen/Paid")->FindChild("Window");
        driver.WaitUntil("the payout shows", [&] { return paid->IsActive(); });
        driver.Wait(0.8f);
    }

    Stallkeeper player{*this};
    Driver& driver = player.driver;
};

TEST_F(CasinoNight, TheDoorOpensAtNightfallTheCardPickPaysItsMultipleAndTheLimitShutsTheCasinoUntilMorning) {
    StartGame({.money = 5000});
    EXPECT_TRUE(DoorShut()) << "shut by day";
    Nightfall();
    EXPECT_FALSE(DoorShut());
    SitDown("Card Pick");
    driver.Screenshot("casino-walk-pick-too-little");
    EXPECT_FALSE(Find<Button>("Card Pick Screen/Menu/Window/Start")->IsInteractable())
        << "5.000 does not cover a stake of 10.000";
    driver.Tap("Leave Card Pick");
    driver.Wait(1.5f);
    driver.Walk({0, -1}, 0.7f);

    Game().AddCurrency(MoneyType::Lp, 45000);
    SitDown("Card Pick");
    PlayAPick(1.5f);
    EXPECT_EQ(Money(), 55000) << "a 1.5x card pays 15.000 for the stake of 10.000";
    for (int game = 2; game <= 3; ++game) {
        driver.Tap("Card Pick Screen/Paid/Window/OK");
        driver.Wait(1.5f);
        PlayAPick(1);
    }
    driver.Tap("Card Pick Screen/Paid/Window/OK");
    driver.WaitForText(Localize("casino-tutup-1", {{"{amount}", "5"}}), 8);
    driver.Screenshot("casino-walk-host-closes");
    player.Listen();
    EXPECT_TRUE(Casino()->IsClosed());
    EXPECT_TRUE(DoorShut());
    notices.clear();
    driver.Walk({0, -1}, 0.5f);
    driver.WalkTo("Raid Exit", 0.6f);
    SaveAndRestart();
    EXPECT_TRUE(Casino()->IsClosed()) << "shut for the night, also after a restart";
    EXPECT_EQ(Casino()->CounterPlay(), 5);
    PassNight();
    EXPECT_EQ(Casino()->CounterPlay(), 0);
    EXPECT_EQ(Casino()->CounterWin(), 0);
}

INSTANTIATE_TEST_SUITE_P(, Minigames, testing::Values(Scheme::KeyboardAndMouse, Scheme::Gamepad),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace pundo
