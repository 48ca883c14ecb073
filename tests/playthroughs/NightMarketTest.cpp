/*
 * Plays the night market's ring toss, balloon darts, ball throw and wheel from the menu to the
 * claimed prize, and checks money, prices, sounds, hints and saved state. A test starts a game on
 * day 4, sets the clock to the evening and hands the walking, paying and playing to a Stallkeeper.
 * That player reports named moments such as "market-paid" or "market-result" to its onSight
 * callback, so checks that hold only in the middle of a round sit in the callback, and checks on
 * lasting results follow the call. The callbacks capture locals by reference, so one must be
 * replaced before its locals go away or its expectations stop fitting.
 */
#include "engine/ui/Text.h"
#include "engine/ui/UiQueries.h"
#include "engine/ui/widgets/Widget.h"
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
#include "game/ui/ScreenHolds.h"
#include "playthroughs/long/errands/NightAtTheMarket.h"
#include "support/HeardSounds.h"
#include "support/driver/Driver.h"
#include "support/game/PlayerTest.h"
#include "support/game/play/ByHand.h"
#include "support/game/play/Stallkeeper.h"
#include "window/Pictures.h"

namespace pundo {
namespace {

using MarketState = PasarMalamMinigameBase::PasarMalamMinigameState;

// The night market played as a player plays it: walk up at six in the evening, pay at a stall's menu, play by the
// keys and the mouse (and once by the pad), and claim what was won.
class NightMarketPlay : public PlayerTest {
protected:
    // Asked for anew at each call, so after a restart it gives the manager of the running game.
    // References taken from it earlier must not be carried across SaveAndRestart.
    static PasarMalamManager& Market() { return *PasarMalamManager::Existing(); }
    template <class Game>
    static Game& Stall(int i) {
        // The type must fit the index: 0 is the ring toss, 1 the balloon darts and 2 the ball
        // throw.
        return *Market().Stalls().at(i)->Get<Game>();
    }
    PasarMalamMainMenu& Menu(std::string_view name) const { return *Find<PasarMalamMainMenu>(name); }
    // The ring toss and the wheel show their prizes on this same panel, so it holds the reward of
    // the latest round only.
    MinigamePasarMalamRewardUI& Result() const { return *Find<MinigamePasarMalamRewardUI>("Market Result/Panel"); }

    // The default, 17.9, is 17:54, a little before the gate opens; 18.02 is just past 18:01.
    void Evening(float hour = 17.9f) {
        // The clock is set directly, and the three steps let the market react to the new hour
        // before a test reads the gate or a price.
        DayNightManager::Existing()->timeOfDay = hour;
        Step(3);
    }

    // Needed where a test starts a round itself by tapping the advert button, since the countdown
    // then still has to run out.
    void WaitForPlay(const PasarMalamMinigameBase& game) {
        Driver(*this).WaitUntil(
            "the countdown ends", [&] { return game.State() == MarketState::GAME; }, 10);
    }

    // Lists the ids of the ground items less than 1.2 from the prize spot, with one entry for each
    // item, so duplicates stay. Prizes from earlier rounds count too if they still lie there:
    // finding an id shows that such a thing is on the counter, not which round put it there.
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
    // The counter's contents are read from this storage, so its loading has to be over before
    // prizes are looked for.
    ASSERT_TRUE(WaitUntil([] { return PlacedObjectStorage::Existing()->IsFinishLoading(); }, 5));
    Stallkeeper player(*this);
    Driver& driver = player.driver;
    Evening();
    EXPECT_FALSE(Market().IsOpen());
    EXPECT_FALSE(Find("Night Market/Open")->IsActiveSelf());
    Evening(18.02f);
    ASSERT_TRUE(Market().IsOpen()) << "the gate opens at six";

    auto& game = Stall<LemparGelangMinigame>(0);
    auto& menu = Menu("Ring Toss Menu");
    const HeardSounds heard;
    player.OpenMarketStall("Ring Toss");
    EXPECT_TRUE(driver.SeesText("Lp1.000"));
    // The callback reads paid and title by reference, so changing them before the second round is
    // enough to reuse it. The first fee leaves 10,000 - 1,000 = 9,000.
    float paid = 9000;
    std::string title = "market-result-title";
    player.onSight = [&](std::string_view what) {
        if (what == "market-paid") {
            EXPECT_EQ(Money(), paid);
        }
        if (what != "market-result") return;
        EXPECT_EQ(Find<LanguageText>("Market Result/Panel/Card/Title")->StringID(), title);
        // Score and throwing sounds are checked for the winning round only, as the second round is
        // meant to end without a score.
        if (title == "market-result-title") {
            EXPECT_GE(game.Score(), 600) << "rings were thrown at the pegs";
            EXPECT_GT(heard.Count("Throw"), 5);
        }
    };
    player.PlayRingToss();
    EXPECT_TRUE(Contains(OnThePrizeCounter(), "paper-lantern")) << "the best prize of group A lies on the counter";
    EXPECT_EQ(menu.CurrentCost(), 2000);
    EXPECT_TRUE(driver.SeesText("Lp2.000"));

    // Both are set before the round starts, because the callback compares against them while it
    // runs: 9,000 - 2,000 = 7,000.
    paid = 7000;
    title = "market-result-consolation";
    player.PlayRingToss(0);
    EXPECT_TRUE(Contains(OnThePrizeCounter(), "empty-bottle")) << "no score: the consolation item";
    EXPECT_EQ(menu.CurrentCost(), 4000);
    player.onSight = [](std::string_view) {};
    player.LeaveMarketStall("Ring Toss");
    // The save is taken only once the player has control again and the fade has ended.
    driver.WaitUntil("the player is free in the square", [] { return HasTheHandsBack() && IsFadeOver(); });

    SaveAndRestart();
    EXPECT_EQ(Menu("Ring Toss Menu").CurrentCost(), 4000) << "the price survives a restart";
    PassNight();
    Evening(18.02f);
    // Looked up again, as the reference named game was bound before the restart.
    auto& nextDay = Stall<LemparGelangMinigame>(0);
    EXPECT_EQ(Menu("Ring Toss Menu").CurrentCost(), 1000);
    EXPECT_EQ(nextDay.CurrentPrizeGroup()->prizeGroupName, PrizeGroupName::B);

    Stallkeeper again(*this);
    again.OpenMarketStall("Ring Toss");
    const float money = Money();
    int starts = 0;
    // An unchanged purse alone would not show that a round took place, so the starts are counted
    // as well.
    nextDay.onMinigameStart.Add(nextDay.Object(), [&] { ++starts; });
    // No ring is thrown in these rounds; each simply runs out of time and is claimed, which brings
    // the menu back for the next tap.
    for (int play = 0; play < 3; ++play) {
        again.driver.Tap("Ring Toss Menu/Panel/Advert");
        WaitForPlay(nextDay);
        // The limit of 40 leaves room beyond the round's 30 seconds.
        again.driver.WaitUntil(
            "the time is up", [&] { return nextDay.State() == MarketState::END; }, 40);
        again.ClaimMarketPrize();
    }
    EXPECT_EQ(starts, 3);
    EXPECT_EQ(Money(), money) << "the advert paid for three plays";
    // Rounds paid by advert raise the price too: 1,000 doubles three times, to 2,000, 4,000 and
    // 8,000.
    EXPECT_EQ(Menu("Ring Toss Menu").CurrentCost(), 8000);
}

// The stalls and the wheel played through one kind of device from the counter on: the keys and the mouse, or the pad
// alone.
class NightMarketByHand : public NightMarketPlay, public testing::WithParamInterface<Scheme> {
protected:
    bool ByPad() const { return GetParam() == Scheme::Gamepad; }

    // A picture of this step, named for the device; a menu or a result is also taken in every language, once.
    void Picture(Driver& driver, std::string_view step, bool everyLanguage = false) const {
        // The device is part of the name, so the two runs of a test do not write over each other's
        // pictures.
        const std::string name = fmt::format("market-{}-{}", step, testing::PrintToString(GetParam()));
        // Only the run with keys and mouse takes the set in every language; the pad's run falls
        // through to a single picture.
        if (everyLanguage && !ByPad()) return ScreenshotInEveryLanguage(driver, name);
        driver.Screenshot(name);
    }
};

// Balloon darts: each balloon aimed at and pressed sends a dart, and its worth counts when the dart arrives.
TEST_P(NightMarketByHand, BalloonDartsPopWhatIsTapped) {
    StartGame({.money = 10000, .day = 4});
    Stallkeeper player(*this, GetParam());
    Driver& driver = player.driver;
    Evening(18.5f);
    auto& game = Stall<MinigamePanahBalon>(1);
    // Listening starts before the stall is opened, so the counts below cover the whole round.
    const HeardSounds heard;
    player.OpenMarketStall("Balloon Darts");
    Picture(driver, "darts-menu", true);
    player.onSight = [&](std::string_view what) {
        if (what == "market-paid") {
            // This stall's first fee is 2,000, which leaves 8,000 of the 10,000.
            EXPECT_EQ(Money(), 8000);
        }
        if (what == "market-countdown") {
            EXPECT_TRUE(driver.SeesText("00:30")) << "the whole time shows through the countdown";
        }
        if (what == "market-play") {
            EXPECT_TRUE(driver.SeesText(ByPad() ? "Aim at a balloon with the right stick" : "Click a balloon"));
        }
        if (what == "market-darts-play") Picture(driver, "darts-play");
        if (what != "market-result") return;
        EXPECT_GE(game.Successes(), 6);
        EXPECT_GT(game.Score(), 0);
        // Six hits need at least six throws heard and six pops heard.
        EXPECT_GE(heard.Count("Arrow"), 6);
        EXPECT_GE(heard.Count("Balloon Pop"), 6);
        Picture(driver, "darts-result", true);
    };
    player.PopBalloons();
    EXPECT_TRUE(Menu("Balloon Darts Menu").IsMenuShown()) << "the menu comes back after the claim";
    player.LeaveMarketStall("Balloon Darts");
    // Escape is held during play, and leaving the stall must have let it go.
    EXPECT_FALSE(ScreenHolds::IsEscapeHeld());
}

// The ball throw: held until the needle is in the green, let go, and the ball drops in the bucket.
TEST_P(NightMarketByHand, TheBallThrowScoresWhenLetGoInTheZone) {
    StartGame({.money = 10000, .day = 4});
    Stallkeeper player(*this, GetParam());
    Driver& driver = player.driver;
    Evening(18.5f);
    auto& game = Stall<MinigameLemparBola>(2);
    const HeardSounds heard;
    player.OpenMarketStall("Ball Throw");
    Picture(driver, "ball-throw-menu", true);
    const auto& combo = *Find<PasarMalamComboListener>("Ball Throw Stall/Combo");
    // Tells whether a floating text reads exactly as the label; empty references in the list are
    // passed over.
    const auto floats = [&](std::string_view label) {
        return std::ranges::any_of(combo.Floating(),
                                   [&](const Ref<Text>& text) { return text && text->GetText() == label; });
    };
    bool third = false;
    float successes = 0, score = 0;  // the most seen as the balls landed
    player.onSight = [&](std::string_view what) {
        if (what == "market-play") {
            EXPECT_TRUE(driver.SeesText(ByPad() ? "Hold A, then let go" : "Hold, then let go"));
        }
        if (what == "market-ball-throw-aim") Picture(driver, "ball-throw-aim");
        if (what == "market-ball-landed") {
            // Once seen, the combo stays noted, since its text need not be floating at the later
            // landings.
            third = third || floats("combo: 3");
            successes = std::max(successes, game.Successes());
            score = std::max(score, game.Score());
        }
        if (what == "market-result") Picture(driver, "ball-throw-result", true);
    };
    player.ThrowBalls();
    EXPECT_GE(successes, 6);
    // By these rates six goals in a row make 10 + 10 + 4 x 50 = 220 and seven make 270, so the
    // score asks for more than the six successes above.
    EXPECT_GE(score, 260) << "10, 10, then 50 a goal from the third in a row";
    EXPECT_GE(heard.Count("Bola Masuk"), 6);
    EXPECT_GE(heard.Count("Combo 2"), 1);
    EXPECT_TRUE(third) << "the third goal in a row floats up its combo";
    player.LeaveMarketStall("Ball Throw");
}

// The wheel takes a ticket, turns, and leaves its prize on the counter or gives it; a thing won is picked up there.
TEST_P(NightMarketByHand, TheWheelTakesATicketAndLeavesItsPrizeAtTheCounter) {
    // Three tickets pay for the three spins that the loop below allows at most.
    StartGame({.day = 4, .prepare = [](OfflineDataManager& save) { save.moneyTicket = 3; }});
    ASSERT_TRUE(WaitUntil([] { return PlacedObjectStorage::Existing()->IsFinishLoading(); }, 5));
    Stallkeeper player(*this, GetParam());
    Driver& driver = player.driver;
    Evening(19);
    // The square by night, the stalls lit, from a few steps off the prize counter.
    driver.WalkTo("Prize Counter", 7);
    driver.LookAt("Prize Counter");
    WaitForPicture(driver);
    Picture(driver, "square-at-night", true);
    auto& wheel = *Find<MinigameWheelFortune>("Wheel Stall");
    const HeardSounds heard;
    player.OpenMarketStall("Wheel");
    Picture(driver, "wheel-menu", true);
    driver.Tap("Wheel Menu/Panel/Prizes Button");
    // The rows are counted and pictured only after the list has stopped moving.
    driver.WaitUntil("the prizes have come in", [this] { return IsSettled(Find("Wheel Prizes")); });
    EXPECT_GT(Find<WheelFortuneRewardList>("Wheel Prizes")->RowCount(), 7) << "every rarity lists its prizes";
    Picture(driver, "wheel-prizes", true);
    driver.Tap("Wheel Prizes/Back");
    driver.WaitUntil(
        "the menu is back", [&] { return Menu("Wheel Menu").IsMenuShown(); }, 3);

    std::string won;
    int spins = 0;
    // Spinning ends with the first item won. The count in spins outlives the loop and includes the
    // winning spin, so a win on the second spin leaves it at 2.
    for (int spin = 0; spin < 3 && won.empty(); ++spin, ++spins) {
        // Taken afresh for each spin, because an earlier one may have paid out money or tickets.
        const float lp = Money();
        const float tickets = Money(MoneyType::Ticket);
        player.onSight = [&](std::string_view what) {
            if (what == "market-paid") {
                EXPECT_EQ(Money(MoneyType::Ticket), tickets - 1) << "one ticket a spin";
                EXPECT_TRUE(wheel.IsSpinning());
                EXPECT_TRUE(ScreenHolds::IsEscapeHeld());
            }
            if (what == "market-wheel-spin" && spin == 0) Picture(driver, "wheel-spin");
        };
        player.SpinTheWheel();
        // The callback refers to this turn's locals, so it is replaced before they go out of
        // scope.
        player.onSight = [](std::string_view) {};
        ASSERT_NE(wheel.LastDraw(), nullptr);
        // Copied before the claim, so the checks below and the later pick-up work on this spin's
        // prize.
        const RewardData prize = Result().CurrentReward();
        driver.WaitUntil("the result has come to rest", [this] { return IsSettled(Result().Object()); });
        if (spin == 0) Picture(driver, "wheel-result");
        // While the result is up, no widget of the wheel's menu may take the focus, or a pad could
        // press a button behind the prize.
        for (const Ref<Widget>& each : Ui::FocusableWidgets()) {
            EXPECT_FALSE(each->Object()->Path().starts_with("/Screens/Wheel Menu") ||
                         each->Object()->Path().find("Wheel Menu/") != std::string::npos)
                << "the menu waits behind the prize: " << each->Object()->Path();
        }
        // The prize has already been given when the result shows, so all three kinds are checked
        // before the claim.
        if (prize.RewardType == RewardTypeEnum::Item) {
            EXPECT_TRUE(Contains(OnThePrizeCounter(), prize.RewardID));
            won = prize.RewardID;
        } else if (prize.RewardType == RewardTypeEnum::Lp) {
            EXPECT_EQ(Money(), lp + prize.RewardAmount);
        } else {
            // With 3 tickets, a spin that wins 2 leaves 3 - 1 + 2 = 4.
            EXPECT_EQ(Money(MoneyType::Ticket), tickets - 1 + prize.RewardAmount);
        }
        player.ClaimMarketPrize();
        EXPECT_FALSE(ScreenHolds::IsEscapeHeld());
    }
    EXPECT_EQ(heard.Count("Wheel Spin"), spins);
    // The steps below search for the item by its id, so the test stops here if no spin brought
    // one.
    ASSERT_FALSE(won.empty()) << "three spins bring a thing to the counter";
    player.LeaveMarketStall("Wheel");

    Ref<PickablesScript> prize;
    const Vec3 spot = Find("Prize Counter/Prize Spot")->Position();
    // OnThePrizeCounter gives ids only, so the same search runs again for the object itself; if
    // several match, the last is taken.
    for (const auto& each : PlacedObjectStorage::Existing()->GroundItems()) {
        if (each->itemToPlace && each->itemToPlace->itemID == won && Distance(each->Object()->Position(), spot) < 1.2f)
            prize = each;
    }
    ASSERT_TRUE(prize);
    driver.WalkTo(prize->Object(), 1.4f);
    driver.LookAt(prize->Object());
    Picture(driver, "prize-counter", true);
    player.PickUp(prize->Object());
    // Compared by id and not by object, as a thing taken up may come into the hands as a copy.
    EXPECT_EQ(HeldObject()->Get<PickablesScript>()->itemToPlace->itemID, won) << "the prize is the player's";
}

// Runs each TEST_P above twice, once for each device, with the device's printed name as the
// suffix.
INSTANTIATE_TEST_SUITE_P(, NightMarketByHand, testing::Values(Scheme::KeyboardAndMouse, Scheme::Gamepad),
                         testing::PrintToStringParamName());

// The ring toss by the pad alone: the counter, the menu's pay button, and the throws.
TEST_F(NightMarketPlay, TheRingTossIsPlayedByThePad) {
    StartGame({.money = 5000, .day = 4});
    ASSERT_TRUE(WaitUntil([] { return PlacedObjectStorage::Existing()->IsFinishLoading(); }, 5));
    Stallkeeper player(*this, Scheme::Gamepad);
    Driver& driver = player.driver;
    Evening(18.5f);
    auto& game = Stall<LemparGelangMinigame>(0);
    player.OpenMarketStall("Ring Toss");
    driver.Screenshot("market-ring-toss-menu-Gamepad");
    // Filled in while the result is showing, because PlayRingToss has claimed the prize by the
    // time it returns.
    RewardData prize;
    player.onSight = [&](std::string_view what) {
        if (what == "market-paid") {
            EXPECT_EQ(Money(), 4000);
        }
        if (what == "market-countdown") {
            EXPECT_TRUE(driver.SeesText("00:30")) << "the whole time shows through the countdown";
        }
        if (what == "market-play") {
            EXPECT_TRUE(driver.SeesText("Press A to throw")) << "the hint speaks of the pad";
            driver.Screenshot("market-ring-toss-play-Gamepad");
        }
        if (what != "market-result") return;
        EXPECT_GT(game.Successes(), 3);
        driver.Screenshot("market-ring-toss-result-Gamepad");
        prize = Result().CurrentReward();
    };
    player.PlayRingToss();
    // No ring is thrown in the advert round that follows, so the check for more than three
    // successes must not meet it.
    player.onSight = [](std::string_view) {};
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
    player.ClaimMarketPrize();
    // The advert round doubled the price again, from 2,000 to 4,000, while the purse stayed the
    // same.
    EXPECT_TRUE(driver.SeesText("Lp4.000"));
    player.LeaveMarketStall("Ring Toss");
    EXPECT_FALSE(ScreenHolds::IsEscapeHeld());
}

// The long playthrough's evening at the market: a round at each stall, aimed at the ticket where a stall's prizes hold
// one, and a spin of the wheel with it; the next evening there is nothing left to do.
TEST_F(NightMarketPlay, AnEveningAtTheMarketPlaysEveryStallOnceAndSpinsTheWheelWithATicketWonThere) {
    StartGame({.money = 150000, .day = 4});
    ASSERT_TRUE(WaitUntil([] { return PlacedObjectStorage::Existing()->IsFinishLoading(); }, 5));
    Stallkeeper player(*this);
    ByHand hand(player.driver, Scheme::KeyboardAndMouse);
    // Numbers the pictures in the order they are taken, which also keeps apart the same moment at
    // different stalls.
    int moment = 0;
    player.onSight = [&](std::string_view what) {
        if (what == "market-counter" || what == "market-play" || what == "market-result" || what == "market-wheel-spin")
            hand.ShootInEveryLanguage(fmt::format("market-evening-{}-{}", ++moment, what));
    };
    NightAtTheMarket errand;
    Evening(17.5f);
    EXPECT_FALSE(errand.Due()) << "the gate is shut";
    Evening(19.2f);
    ASSERT_TRUE(errand.Due());
    // With no ticket at the start, a spin of the wheel later shows that one was won on the way.
    ASSERT_EQ(Money(MoneyType::Ticket), 0);
    const std::string did = errand.Run(player);
    EXPECT_TRUE(did.starts_with("the market's Ring Toss, Balloon Darts, Ball Throw")) << did;
    EXPECT_TRUE(did.find("Wheel") != std::string::npos) << did;
    EXPECT_TRUE(errand.Finished());
    EXPECT_FALSE(errand.Due());
    EXPECT_FALSE(GameInputManager::Instance()->IsInUIPanel());
    EXPECT_LT(DayNightManager::Existing()->timeOfDay, 24) << "done before the gate shuts";
    player.driver.WalkTo("Open Sign", 1);  // and the player walks back to the stall
    SaveAndRestart();
    // A newly made errand remembers nothing itself, so its answer has to come from the restored
    // game.
    EXPECT_TRUE(NightAtTheMarket().Finished()) << "the market keeps the record of what was played";
}

}  // namespace
}  // namespace pundo
