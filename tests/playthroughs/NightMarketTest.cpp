#include "engine/ui/Text.h"
#include "engine/ui/UiQueries.h"
#include "engine/ui/widgets/Widget.h"
#include "game/business_day/BusinessManager.h"
#include "game/business_day/clock/DayNightManager.h"
#include "game/framework/GameInputManager.h"
#include "game/framework/localisation/LanguageText.h"
#include "game/items/world/PickablesScript.h"
#include "game/minigames/market/BallThrow.h"
#include "game/minigames/market/BalloonDarts.h"
#include "game/minigames/market/MarketMenus.h"
#include "game/minigames/market/NightMarket.h"
#include "game/minigames/market/RingToss.h"
#include "game/minigames/market/WheelOfFortune.h"
#include "game/player/hands/HeldObject.h"
#include "support/HeardSounds.h"
#include "support/driver/Driver.h"
#include "support/game/PlayerTest.h"
#include "support/game/play/Stallkeeper.h"

namespace pundo {
namespace {

using MarketState = PasarMalamMinigameBase::PasarMalamMinigameState;

// The night market played as a player plays it: walk up at six in the evening, pay at a stall's menu, play by the
// keys and the mouse (and once by the pad), and claim what was won.
class NightMarketPlay : public PlayerTest {
protected:
    static PasarMalamManager& Market() { return *PasarMalamManager::Existing(); }
    template <class Game>
    static Game& Stall(int i) {
        return *Market().Stalls().at(i)->Get<Game>();
    }
    PasarMalamMainMenu& Menu(std::string_view name) const { return *Find<PasarMalamMainMenu>(name); }
    MinigamePasarMalamRewardUI& Result() const { return *Find<MinigamePasarMalamRewardUI>("Market Result/Panel"); }

    void Evening(float hour = 17.9f) {
        DayNightManager::Existing()->timeOfDay = hour;
        Step(3);
    }

    void PassNight() {
        DayNightManager::Existing()->timeOfDay = 22;
        Step(2);
        BusinessManager::Existing()->NextDayFadeInDone();
        Step(3);
    }

    // Walks up to a stall's counter and opens its menu with the interaction key.
    void OpenStall(Driver& driver, const std::string& counter, const std::string& menu) {
        driver.WalkTo(counter, 1.2f);
        driver.LookAt(counter);
        driver.Wait(0.3f);
        driver.Press("Interact");
        driver.WaitUntil(
            menu + " opens", [&, this] { return Find<PasarMalamMainMenu>(menu)->IsMenuShown(); }, 3);
        driver.Wait(0.6f);
    }

    void WaitForPlay(const PasarMalamMinigameBase& game) {
        Driver(*this).WaitUntil(
            "the countdown ends", [&] { return game.State() == MarketState::GAME; }, 10);
    }

    // Claims what the result panel shows, and waits for the menu to come back.
    void Claim(Driver& driver) {
        driver.WaitUntil(
            "the result", [&] { return Result().IsShown(); }, 45);
        driver.Wait(1.2f);
        driver.Tap("Market Result/Panel/Card/Claim");
        driver.WaitUntil(
            "the panel goes", [&] { return !Result().IsShown(); }, 3);
        driver.Wait(0.6f);
    }

    // Throws rings while the marker is over a peg, until the time is up.
    static void TossRings(Driver& driver, LemparGelangMinigame& game, Control press) {
        while (game.State() == MarketState::GAME) {
            const bool over = game.TargetAt(game.AimIndicator()->Position()) != nullptr;
            if (game.CanThrow() && over) {
                driver.PressControl(press);
            } else {
                driver.Wait(0.02f);
            }
        }
    }

    std::vector<std::string> OnThePrizeCounter() const {
        const Vec3 spot = Find("Prize Counter/Prize Spot")->Position();
        std::vector<std::string> ids;
        for (const auto& each : PlacedObjectStorage::Existing()->GroundItems()) {
            if (each->itemToPlace && Distance(each->Object()->Position(), spot) < 1.2f) {
                ids.push_back(each->itemToPlace->itemID);
            }
        }
        return ids;
    }
};

// At six the gate opens. The ring toss costs 1,000, then 2,000, then 4,000, which a restart keeps, and its prize
// lands on the counter; the next day it costs 1,000 again and offers the next group, and one advert buys three plays.
TEST_F(NightMarketPlay, TheRingTossDoublesItsFeeDropsItsPrizeAndAnAdvertBuysThreePlays) {
    StartGame({.money = 10000, .day = 4});
    ASSERT_TRUE(WaitUntil([] { return PlacedObjectStorage::Existing()->IsFinishLoading(); }, 5));
    Driver driver(*this);
    Evening();
    EXPECT_FALSE(Market().IsOpen());
    EXPECT_FALSE(Find("Night Market/Open")->IsActiveSelf());
    Evening(18.02f);
    ASSERT_TRUE(Market().IsOpen()) << "the gate opens at six";

    auto& game = Stall<LemparGelangMinigame>(0);
    auto& menu = Menu("Ring Toss Menu");
    const HeardSounds heard;
    OpenStall(driver, "Ring Toss Play", "Ring Toss Menu");
    EXPECT_TRUE(driver.SeesText("Lp1.000"));
    driver.Tap("Ring Toss Menu/Panel/Pay");
    EXPECT_EQ(Money(), 9000);
    WaitForPlay(game);
    TossRings(driver, game, Key::Space);
    EXPECT_GE(game.Score(), 600) << "rings were thrown at the pegs";
    EXPECT_GT(heard.Count("Throw"), 5);
    driver.WaitUntil(
        "the result", [&] { return Result().IsShown(); }, 5);
    EXPECT_EQ(Find<LanguageText>("Market Result/Panel/Card/Title")->StringID(), "market-result-title");
    Claim(driver);
    EXPECT_TRUE(Contains(OnThePrizeCounter(), "paper-lantern")) << "the best prize of group A lies on the counter";
    EXPECT_EQ(menu.CurrentCost(), 2000);
    EXPECT_TRUE(driver.SeesText("Lp2.000"));

    driver.Tap("Ring Toss Menu/Panel/Pay");
    EXPECT_EQ(Money(), 7000);
    WaitForPlay(game);
    driver.WaitUntil(
        "the time is up", [&] { return game.State() == MarketState::END; }, 40);
    EXPECT_EQ(Find<LanguageText>("Market Result/Panel/Card/Title")->StringID(), "market-result-consolation");
    Claim(driver);
    EXPECT_TRUE(Contains(OnThePrizeCounter(), "empty-bottle")) << "no score: the consolation item";
    EXPECT_EQ(menu.CurrentCost(), 4000);
    driver.Tap("Ring Toss Menu/Panel/Leave");
    driver.Wait(1);

    SaveAndRestart();
    EXPECT_EQ(Menu("Ring Toss Menu").CurrentCost(), 4000) << "the price survives a restart";
    PassNight();
    Evening(18.02f);
    auto& nextDay = Stall<LemparGelangMinigame>(0);
    EXPECT_EQ(Menu("Ring Toss Menu").CurrentCost(), 1000);
    EXPECT_EQ(nextDay.CurrentPrizeGroup()->prizeGroupName, PrizeGroupName::B);

    Driver again(*this);
    OpenStall(again, "Ring Toss Play", "Ring Toss Menu");
    const float money = Money();
    int starts = 0;
    nextDay.onMinigameStart.Add(nextDay.Object(), [&] { ++starts; });
    for (int play = 0; play < 3; ++play) {
        again.Tap("Ring Toss Menu/Panel/Advert");
        WaitForPlay(nextDay);
        again.WaitUntil(
            "the time is up", [&] { return nextDay.State() == MarketState::END; }, 40);
        Claim(again);
    }
    EXPECT_EQ(starts, 3);
    EXPECT_EQ(Money(), money) << "the advert paid for three plays";
    EXPECT_EQ(Menu("Ring Toss Menu").CurrentCost(), 8000);
}

// The stalls and the wheel played through one kind of device from the counter on: the keys and the mouse, or the pad
// alone.
class NightMarketByHand : public NightMarketPlay, public testing::WithParamInterface<Scheme> {
protected:
    bool ByPad() const { return GetParam() == Scheme::Gamepad; }

    // A picture of this step, named for the device; a menu or a result is also taken in every language, once.
    void Picture(Driver& driver, std::string_view step, bool everyLanguage = false) const {
        const std::string name = fmt::format("market-{}-{}", step, testing::PrintToString(GetParam()));
        if (everyLanguage && !ByPad()) return ScreenshotInEveryLanguage(driver, name);
        driver.Screenshot(name);
    }

    // Holds the throw: the mouse button, or A on the pad.
    void HoldThrow(Driver& driver, bool down) const {
        if (ByPad()) {
            driver.SetControlHeld(GamepadButton::South, down);
        } else {
            driver.SetPointerHeld(down);
        }
    }
};

// Balloon darts: each balloon aimed at and pressed sends a dart, and its worth counts when the dart arrives.
TEST_P(NightMarketByHand, BalloonDartsPopWhatIsTapped) {
    StartGame({.money = 10000, .day = 4});
    Driver driver(*this, GetParam());
    Evening(18.5f);
    auto& game = Stall<MinigamePanahBalon>(1);
    const HeardSounds heard;
    OpenStall(driver, "Balloon Darts Play", "Balloon Darts Menu");
    Picture(driver, "darts-menu", true);
    driver.Tap("Balloon Darts Menu/Panel/Pay");
    EXPECT_EQ(Money(), 8000);
    driver.Wait(1);
    EXPECT_TRUE(driver.SeesText("00:30")) << "the whole time shows through the countdown";
    WaitForPlay(game);
    EXPECT_TRUE(driver.SeesText(ByPad() ? "Aim at a balloon with the right stick" : "Click a balloon"));
    int taps = 0;
    while (game.State() == MarketState::GAME && taps < 12) {
        Ref<PanahBalonBalloon> balloon;
        for (const auto& each : game.ActiveBalloons()) {
            if (each && !each->IsReserved() && each->BalloonData() && each->BalloonData()->scoreValue > 0)
                balloon = each;
        }
        if (!balloon) {
            driver.Wait(0.1f);
            continue;
        }
        driver.Tap(balloon->Object());
        if (++taps == 3) Picture(driver, "darts-play");
        driver.Wait(0.5f);
    }
    EXPECT_GE(game.Successes(), 6);
    EXPECT_GT(game.Score(), 0);
    EXPECT_GE(heard.Count("Arrow"), 6);
    EXPECT_GE(heard.Count("Balloon Pop"), 6);
    driver.WaitUntil(
        "the result", [&] { return Result().IsShown(); }, 45);
    driver.Wait(1.2f);
    Picture(driver, "darts-result", true);
    Claim(driver);
    EXPECT_TRUE(Menu("Balloon Darts Menu").IsMenuShown()) << "the menu comes back after the claim";
    driver.Tap("Balloon Darts Menu/Panel/Leave");
    driver.WaitUntil(
        "the menu closes", [&] { return !Menu("Balloon Darts Menu").IsMenuShown(); }, 3);
    EXPECT_FALSE(GameInputManager::Instance()->isEscapeDisabled);
}

// The ball throw: held until the needle is in the green, let go, and the ball drops in the bucket.
TEST_P(NightMarketByHand, TheBallThrowScoresWhenLetGoInTheZone) {
    StartGame({.money = 10000, .day = 4});
    Driver driver(*this, GetParam());
    Evening(18.5f);
    auto& game = Stall<MinigameLemparBola>(2);
    const HeardSounds heard;
    OpenStall(driver, "Ball Throw Play", "Ball Throw Menu");
    Picture(driver, "ball-throw-menu", true);
    driver.Tap("Ball Throw Menu/Panel/Pay");
    WaitForPlay(game);
    EXPECT_TRUE(driver.SeesText(ByPad() ? "Hold A, then let go" : "Hold, then let go"));
    const auto& combo = *Find<PasarMalamComboListener>("Ball Throw Stall/Combo");
    const auto floats = [&](std::string_view label) {
        return std::ranges::any_of(combo.Floating(),
                                   [&](const Ref<Text>& text) { return text && text->GetText() == label; });
    };
    bool third = false;
    int throws = 0;
    while (game.State() == MarketState::GAME && throws < 8) {
        third = third || floats("combo: 3");
        if (!game.IsReadyToThrow()) {
            driver.Wait(0.05f);
            continue;
        }
        HoldThrow(driver, true);
        const float middle = (game.ZoneLow() + game.ZoneHigh()) / 2;
        driver.WaitUntil(
            "the needle in the zone", [&] { return game.CurrentTiming() >= middle; }, 3);
        if (throws == 3) Picture(driver, "ball-throw-aim");
        HoldThrow(driver, false);
        ++throws;
        driver.Wait(1.2f);
    }
    EXPECT_GE(game.Successes(), 6);
    EXPECT_GE(game.Score(), 260) << "10, 10, then 50 a goal from the third in a row";
    EXPECT_GE(heard.Count("Bola Masuk"), 6);
    EXPECT_GE(heard.Count("Combo 2"), 1);
    EXPECT_TRUE(third) << "the third goal in a row floats up its combo";
    driver.WaitUntil(
        "the result", [&] { return Result().IsShown(); }, 45);
    driver.Wait(1.2f);
    Picture(driver, "ball-throw-result", true);
    Claim(driver);
    driver.Tap("Ball Throw Menu/Panel/Leave");
    driver.WaitUntil(
        "the menu closes", [&] { return !Menu("Ball Throw Menu").IsMenuShown(); }, 3);
}

// The wheel takes a ticket, turns, and leaves its prize on the counter or gives it; a thing won is picked up there.
TEST_P(NightMarketByHand, TheWheelTakesATicketAndLeavesItsPrizeAtTheCounter) {
    StartGame({.day = 4, .prepare = [](OfflineDataManager& save) { save.moneyTicket = 3; }});
    ASSERT_TRUE(WaitUntil([] { return PlacedObjectStorage::Existing()->IsFinishLoading(); }, 5));
    Stallkeeper player(*this, GetParam());
    Driver& driver = player.driver;
    Evening(19);
    // The square by night, the stalls lit, from a few steps off the prize counter.
    driver.WalkTo("Prize Counter", 7);
    driver.LookAt("Prize Counter");
    driver.Wait(0.5f);
    Picture(driver, "square-at-night", true);
    auto& wheel = *Find<MinigameWheelFortune>("Wheel Stall");
    const HeardSounds heard;
    OpenStall(driver, "Wheel Play", "Wheel Menu");
    Picture(driver, "wheel-menu", true);
    driver.Tap("Wheel Menu/Panel/Prizes Button");
    driver.Wait(0.8f);
    EXPECT_GT(Find<WheelFortuneRewardList>("Wheel Prizes")->RowCount(), 7) << "every rarity lists its prizes";
    Picture(driver, "wheel-prizes", true);
    driver.Tap("Wheel Prizes/Back");
    driver.WaitUntil(
        "the menu is back", [&] { return Menu("Wheel Menu").IsMenuShown(); }, 3);

    std::string won;
    int spins = 0;
    for (int spin = 0; spin < 3 && won.empty(); ++spin, ++spins) {
        const float lp = Money();
        const float tickets = Money(MoneyType::Ticket);
        driver.Tap("Wheel Menu/Panel/Pay");
        EXPECT_EQ(Money(MoneyType::Ticket), tickets - 1) << "one ticket a spin";
        EXPECT_TRUE(wheel.IsSpinning());
        EXPECT_TRUE(GameInputManager::Instance()->isEscapeDisabled);
        driver.Wait(1.5f);
        if (spin == 0) Picture(driver, "wheel-spin");
        driver.WaitUntil(
            "the wheel stops", [&] { return !wheel.IsSpinning(); }, 8);
        ASSERT_NE(wheel.LastDraw(), nullptr);
        const RewardData prize = Result().CurrentReward();
        driver.Wait(1.2f);
        if (spin == 0) Picture(driver, "wheel-result");
        for (const Ref<Widget>& each : Ui::FocusableWidgets()) {
            EXPECT_FALSE(each->Object()->Path().starts_with("/Screens/Wheel Menu") ||
                         each->Object()->Path().find("Wheel Menu/") != std::string::npos)
                << "the menu waits behind the prize: " << each->Object()->Path();
        }
        if (prize.RewardType == RewardTypeEnum::Item) {
            EXPECT_TRUE(Contains(OnThePrizeCounter(), prize.RewardID));
            won = prize.RewardID;
        } else if (prize.RewardType == RewardTypeEnum::Lp) {
            EXPECT_EQ(Money(), lp + prize.RewardAmount);
        } else {
            EXPECT_EQ(Money(MoneyType::Ticket), tickets - 1 + prize.RewardAmount);
        }
        Claim(driver);
        EXPECT_FALSE(GameInputManager::Instance()->isEscapeDisabled);
    }
    EXPECT_EQ(heard.Count("Wheel Spin"), spins);
    ASSERT_FALSE(won.empty()) << "three spins bring a thing to the counter";
    driver.Tap("Wheel Menu/Panel/Leave");
    driver.WaitUntil(
        "the menu closes", [&] { return !Menu("Wheel Menu").IsMenuShown(); }, 3);

    Ref<PickablesScript> prize;
    const Vec3 spot = Find("Prize Counter/Prize Spot")->Position();
    for (const auto& each : PlacedObjectStorage::Existing()->GroundItems()) {
        if (each->itemToPlace && each->itemToPlace->itemID == won && Distance(each->Object()->Position(), spot) < 1.2f)
            prize = each;
    }
    ASSERT_TRUE(prize);
    driver.WalkTo(prize->Object(), 1.4f);
    driver.LookAt(prize->Object());
    Picture(driver, "prize-counter", true);
    player.PickUp(prize->Object());
    EXPECT_EQ(HeldObject()->Get<PickablesScript>()->itemToPlace->itemID, won) << "the prize is the player's";
}

INSTANTIATE_TEST_SUITE_P(, NightMarketByHand, testing::Values(Scheme::KeyboardAndMouse, Scheme::Gamepad),
                         testing::PrintToStringParamName());

// The ring toss by the pad alone: the counter, the menu's pay button, and the throws.
TEST_F(NightMarketPlay, TheRingTossIsPlayedByThePad) {
    StartGame({.money = 5000, .day = 4});
    ASSERT_TRUE(WaitUntil([] { return PlacedObjectStorage::Existing()->IsFinishLoading(); }, 5));
    Driver driver(*this, Scheme::Gamepad);
    Evening(18.5f);
    auto& game = Stall<LemparGelangMinigame>(0);
    OpenStall(driver, "Ring Toss Play", "Ring Toss Menu");
    driver.Screenshot("market-ring-toss-menu-Gamepad");
    driver.Tap("Ring Toss Menu/Panel/Pay");
    EXPECT_EQ(Money(), 4000);
    driver.Wait(1);
    EXPECT_TRUE(driver.SeesText("00:30")) << "the whole time shows through the countdown";
    WaitForPlay(game);
    EXPECT_TRUE(driver.SeesText("Press A to throw")) << "the hint speaks of the pad";
    driver.Screenshot("market-ring-toss-play-Gamepad");
    TossRings(driver, game, GamepadButton::South);
    EXPECT_GT(game.Successes(), 3);
    driver.WaitUntil(
        "the result", [&] { return Result().IsShown(); }, 5);
    driver.Wait(1.2f);
    driver.Screenshot("market-ring-toss-result-Gamepad");
    const RewardData prize = Result().CurrentReward();
    Claim(driver);
    if (prize.RewardType == RewardTypeEnum::Item) {
        EXPECT_TRUE(Contains(OnThePrizeCounter(), prize.RewardID)) << "the prize lies on the counter";
    }
    EXPECT_TRUE(driver.SeesText("Lp2.000")) << "the next play costs twice as much";

    // The advert's button by the pad: the first press of the day shows an advert, then the game.
    driver.Tap("Ring Toss Menu/Panel/Advert");
    WaitForPlay(game);
    EXPECT_EQ(Money(), 4000) << "the advert paid";
    driver.WaitUntil(
        "the time is up", [&] { return game.State() == MarketState::END; }, 40);
    Claim(driver);
    EXPECT_TRUE(driver.SeesText("Lp4.000"));
    driver.Tap("Ring Toss Menu/Panel/Leave");
    driver.WaitUntil(
        "the menu closes", [&] { return !Menu("Ring Toss Menu").IsMenuShown(); }, 3);
    EXPECT_FALSE(GameInputManager::Instance()->isEscapeDisabled);
}

}  // namespace
}  // namespace pundo
