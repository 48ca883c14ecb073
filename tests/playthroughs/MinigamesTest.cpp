/*
 * Plays the fishing, casino and gym minigames from start to finish and checks money, health,
 * notices and saved state against what the player did. Three fixtures build on DayTest, and their
 * tests run once with keyboard and mouse and once with the gamepad. Stallkeeper carries out whole
 * routines such as a hand of blackjack, while its Driver makes the single steps in between: walks,
 * looks, taps and waits. During a routine the onSight callback is handed the name of the moment
 * reached, which is where a test takes its pictures and checks what would be gone once the routine
 * returns. StartGame comes first in each test, and the waits before a picture or a press matter,
 * because windows, typed lines and fades take time to settle.
 */
#include <fmt/format.h>

#include "engine/scene/Scenes.h"
#include "engine/services/AdvertService.h"
#include "engine/services/Services.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/TextField.h"
#include "game/framework/GameInputManager.h"
#include "game/framework/localisation/Language.h"
#include "game/framework/localisation/Localize.h"
#include "game/framework/scenes/PlayerPlacement.h"
#include "game/items/DataManager.h"
#include "game/items/doors/DoorScript.h"
#include "game/items/inventory/InventoryManager.h"
#include "game/items/world/PlacedObjectStorage.h"
#include "game/minigames/casino/BlackJack.h"
#include "game/minigames/casino/CasinoManager.h"
#include "game/minigames/casino/Casiyes.h"
#include "game/minigames/casino/MatchingCards.h"
#include "game/minigames/fishing/Fishing.h"
#include "game/minigames/fishing/FishingBar.h"
#include "game/minigames/gym/Gym.h"
#include "game/minigames/playroom/PlayroomMinigameBetUI.h"
#include "game/player/PlayerScript.h"
#include "game/player/hands/PickupPlaceScript.h"
#include "game/player/health/PlayerHealthSystem.h"
#include "game/quests/dialogue/DialogueSceneInstance.h"
#include "game/ui/OpenClosePopUp.h"
#include "game/ui/UIUtilityManager.h"
#include "game/ui/animation/AnimationOpenClose.h"
#include "support/driver/Driver.h"
#include "support/game/DayTest.h"
#include "support/game/play/ByHand.h"
#include "support/game/play/Stallkeeper.h"
#include "window/Pictures.h"

namespace pundo {
namespace {

// The casino, the gym and the pond as a player meets them: by keys and mouse, and fishing by the gamepad alone too.
class Minigames : public DayTest, public testing::WithParamInterface<Scheme> {
protected:
    // Declared before driver, since members are initialised in order and the reference below binds
    // to a part of this object.
    Stallkeeper player{*this, GetParam()};
    Driver& driver = player.driver;
};

// The first cast is pulled without a catch to see the empty hook, then five fish are landed. The
// restart at the end shows that both the read tip and the five fish are kept in the saved game.
TEST_P(Minigames, TheJettyExplainsFishingOnceAndAFullMeterLandsAFishWithAnAdvertEveryFifthCatch) {
    StartGame();
    const std::string scheme = testing::PrintToString(GetParam());
    // The goal lies 2.5 short of the tip along z, so the walk forward afterwards is what carries
    // the player into it. The approach after the restart is the same, so that only the saved game
    // can make the difference.
    driver.WalkTo(Find("Jetty Tip")->Position() - Vec3(0, 0, 2.5f), 0.5f);
    driver.LookAt("Jetty Fishing");
    driver.Walk({0, 1}, 1.5f);
    driver.WaitForText(Localize("tip-fishing-minigame-1"));
    driver.Screenshot("fishing-tip-" + scheme);
    player.ReadTips();

    player.CastOffTheJetty();
    driver.Screenshot("fishing-line-out-" + scheme);
    player.PullTheRod();
    driver.WaitUntil("back on the jetty", IsBackOnTheJetty, 8);
    // The count must be exactly one: the empty hook is told of once, not repeated while the player
    // stands on the jetty.
    driver.WaitUntil("told of the empty hook",
                     [&] { return std::ranges::count(notices, std::string("minigame-fishing-catch-nothing")) == 1; });
    EXPECT_EQ(FishInTheBag(), 0);

    // A fish that gets away is the pond's luck, and only a landed one counts towards the advert.
    std::string adverts;
    // catchNumber is the fish now being tried for and casts is the number of tries. If the third
    // fish gets away, catchNumber drops to 2 and the loop's increment makes it 3 again, so the
    // same fish is tried for once more. The assertion lets casts 0 to 9 through and stops an
    // eleventh try, which keeps bad luck from looping on.
    for (int catchNumber = 1, casts = 0; catchNumber <= 5; ++catchNumber) {
        ASSERT_LT(casts++, 10) << "five fish in ten casts";
        // Set before the cast, because the sights are reported while LandAFish is still running.
        // It reads catchNumber by reference and so compares with the fish of the current round.
        player.onSight = [&](std::string_view what) {
            if (what == "fishing-landed" && catchNumber == 1) {
                // The plate opens with an animation, and a picture taken at once would show it
                // half open. Only the first catch is pictured.
                const auto plate = Find<AnimationOpenClose>("Fishing Screen/Catch");
                driver.WaitUntil(
                    "the catch's plate is open", [&] { return !plate->IsAnimating(); }, 2);
                driver.Screenshot("fishing-landed-" + scheme);
            }
            // From here on the fish is in the bag, so the bag must hold exactly catchNumber fish.
            // One mark is added for it: A with an advert up, a dot without.
            if (what != "fishing-in-the-bag") return;
            EXPECT_EQ(FishInTheBag(), catchNumber);
            adverts += Services::Adverts().IsShowing() ? 'A' : '.';
        };
        player.CastOffTheJetty();
        if (!player.LandAFish()) --catchNumber;
    }
    // One string checks both the number and the place of the adverts: an advert already at the
    // third fish would read "..A.A", and none at all would read ".....".
    EXPECT_EQ(adverts, "....A") << "the fifth catch shows an advert";

    SaveAndRestart();
    driver.WalkTo(Find("Jetty Tip")->Position() - Vec3(0, 0, 2.5f), 0.5f);
    driver.LookAt("Jetty Fishing");
    driver.Walk({0, 1}, 1.5f);
    // The tip gets 1.5 seconds to show up, and the check passes only if that time runs out without
    // it.
    EXPECT_FALSE(driver.WaitAtMost(1.5f, IsTipShown)) << "the tip was read in this saved game";
    EXPECT_EQ(FishInTheBag(), 5);
}

// A night at the casino, by keys and mouse and by the gamepad alone.
class CasinoNight : public DayTest, public testing::WithParamInterface<Scheme> {
protected:
    static Ref<CasinoManager> Casino() { return CasinoManager::Existing(); }
    Ref<CasiyesMiniGame> Pick() const { return Find<CasiyesMiniGame>("Card Pick Screen"); }
    // The door counts as shut while its script is disabled, whatever the reason: daytime or the
    // night's limit.
    bool DoorShut() const { return Find("Casino Door")->Get<DoorScript>()->IsDisabled(); }

    // Sets the clock to 19.05 hours, three minutes past seven, and waits for the door to follow.
    // After a night that ended at the limit it needs PassNight first, as the door stays shut until
    // then.
    void Nightfall() {
        SetHour(19.05f);
        driver.WaitUntil(
            "the casino has opened for the night", [&] { return !DoorShut(); }, 3);
    }
    // Starts a pick, sits through its advert, and turns the card of that multiple.
    void PlayAPick(float multiple, bool pictured = false) {
        player.onSight = [&](std::string_view what) {
            if (!pictured) return;
            if (what == "casino-pick-menu") Shot("pick-menu", true);
            if (what == "casino-pick-paid") Shot("pick-paid");
            // The hint is compared only once the cards are laid, and only in a pictured game,
            // because the early return above leaves the others unchecked.
            if (what != "casino-pick-cards-laid") return;
            Shot("pick-cards-laid");
            EXPECT_EQ(Find<Text>("Card Pick Screen/Hint/Words")->GetText(),
                      Localize(GetParam() == Scheme::Gamepad ? "casino-casiyes-hint-gamepad" : "casino-casiyes-hint"))
                << "the hint names the device's own press";
        };
        player.PickACard(multiple);
        // The callback holds a reference to the parameter pictured, which ends with this method,
        // so it is replaced before returning. Otherwise a later sight would read a dead variable.
        player.onSight = [](std::string_view) {};
    }

    // A picture of this step, named for the device it is played with; a menu or a word from the host is also taken
    // in every language, once.
    void Shot(std::string_view step, bool everyLanguage = false) const {
        const std::string name = fmt::format("casino-walk-{}-{}", step, testing::PrintToString(GetParam()));
        // Only the keyboard run goes through the languages. With the gamepad the flag is ignored
        // and a single picture is taken, so the language pictures exist once and not per device.
        if (everyLanguage && GetParam() == Scheme::KeyboardAndMouse) return ScreenshotInEveryLanguage(driver, name);
        driver.Screenshot(name);
    }
    Stallkeeper player{*this, GetParam()};
    Driver& driver = player.driver;
};

// Follows one night through its order: shut by day, open at nightfall, too poor to play, three
// picks, the host's farewell, a restart, and the morning. Three picks bring the play counter to 5,
// so it does not simply count games.
TEST_P(CasinoNight, TheDoorOpensAtNightfallTheCardPickPaysItsMultipleAndTheLimitShutsTheCasinoUntilMorning) {
    StartGame({.money = 5000});
    EXPECT_TRUE(DoorShut()) << "shut by day";
    driver.WalkTo("Casino Door", 3);
    driver.LookAt("Casino Door");
    Shot("door-by-day");
    Nightfall();
    EXPECT_FALSE(DoorShut());
    driver.WalkTo("Casino Door", 0.5f);
    driver.LookAt("Casino Door");
    driver.Wait(1);
    Shot("door-at-nightfall");
    driver.WalkTo("Card Pick Table/Seat", 1.2f);
    driver.LookAt("Card Pick Table/Seat");
    player.AwaitPrompt("Card Pick Table/Seat");
    Shot("pick-seat");
    player.SitAtCasinoTable("Card Pick");
    Shot("pick-too-little", true);
    EXPECT_FALSE(Find<Button>("Card Pick Screen/Menu/Window/Start")->IsInteractable())
        << "5.000 does not cover a stake of 10.000";
    player.LeaveCasinoTable("Card Pick");

    // Tops the purse up to 50.000, enough for the stake. The first pick then makes 50.000 - 10.000
    // + 15.000 = 55.000.
    Game().AddCurrency(MoneyType::Lp, 45000);
    player.SitAtCasinoTable("Card Pick");
    PlayAPick(1.5f, true);
    EXPECT_EQ(Money(), 55000) << "a 1.5x card pays 15.000 for the stake of 10.000";
    // The first pick was game 1, so this plays games 2 and 3. The paid window is closed before
    // each, and the start button must have come to rest before it can be pressed.
    for (int game = 2; game <= 3; ++game) {
        driver.Tap("Card Pick Screen/Paid/Window/OK");
        driver.WaitUntil("the menu is back",
                         [] { return IsAtRest(Scenes::FindObject("Card Pick Screen/Menu/Window/Start")); });
        PlayAPick(1);
    }
    // The same OK as before, but the limit is now spent, so the host comes instead of the menu.
    driver.Tap("Card Pick Screen/Paid/Window/OK");
    driver.WaitForText(Localize("casino-tutup-1", {{"{amount}", "5"}}), 8);
    driver.WaitUntil("the host's line is typed and the view on him", [] { return IsLineShown() && IsViewSettled(); });
    Shot("host-closes", true);
    player.Listen();
    EXPECT_TRUE(Casino()->IsClosed());
    EXPECT_TRUE(DoorShut());
    // The host's farewell ends at the same spot outside as a police raid does. The distance is
    // flat, so a difference in height does not count.
    driver.WaitUntil(
        "seen out of the door",
        [&] { return FlatDistance(FindPlayerBody()->Position(), Find("Raid Exit")->Position()) < 0.6f; }, 4);
    SaveAndRestart();
    // The closing and its counter must come from the saved game. If they were lost, a restart
    // would buy another round of games on the same night.
    EXPECT_TRUE(Casino()->IsClosed()) << "shut for the night, also after a restart";
    EXPECT_EQ(Casino()->CounterPlay(), 5);
    EXPECT_TRUE(DoorShut());
    Shot("shut-after-restart");
    driver.Use("Casino Door");
    driver.Wait(1);
    Shot("shut-door", true);
    // Here the failed walk is the pass: the driver throws when it cannot reach the seat behind the
    // door.
    EXPECT_THROW(driver.WalkTo("Card Pick Table/Seat", 1.2f, 20), DriverError) << "the shut door keeps the player out";
    PassNight();
    EXPECT_EQ(Casino()->CounterPlay(), 0);
    EXPECT_EQ(Casino()->CounterWin(), 0);
}

// The bet is typed, or spelled by the pad: the shown bet erased, the digits turned in, and its press ends the spelling.
TEST_P(CasinoNight, TheBetIsWrittenIntoItsField) {
    StartGame({.money = 50000});
    Nightfall();
    player.SitAtCasinoTable("Blackjack");
    ByHand hand(driver, GetParam());
    hand.Press("Blackjack Screen/Deal/Buttons/Bet");
    driver.WaitUntil("the bet's window has opened", [] { return IsSettled(Scenes::FindObject("Blackjack Bet")); });
    // The balance is told in the language chosen while the window is up.
    const auto balance = Find<Text>("Blackjack Bet/Window/Balance");
    // The window stays open while the language changes, and the text found once above is read
    // again in each. The expected words are localised inside the callback for that reason, while
    // the amount keeps its dotted form, Lp50.000, throughout.
    InEveryLanguage([&](Language, const std::string& suffix) {
        Step(1);
        EXPECT_EQ(balance->GetText(), Localize("minigame-bet-balance", {{"{amount}", "Lp50.000"}})) << suffix;
    });
    const auto field = Find<TextField>("Blackjack Bet/Window/Steps/Amount");
    hand.Press(field->Object());
    // Must hold before the loop below, which has no limit of its own: without editing, the presses
    // would not empty the field and it would not end.
    ASSERT_TRUE(field->IsEditing());
    while (!field->GetText().empty()) {
        driver.PressControl(hand.Pad() ? Control(GamepadButton::DpadLeft) : Control(Key::Backspace));
    }
    hand.Write("2000");
    EXPECT_EQ(Find("Spelling Hint/Line")->IsActive(), hand.Pad()) << "the pad alone is told how to spell";
    if (hand.Pad()) hand.ShootInEveryLanguage("casino-bet");
    // The press that ends the writing is also what hands the typed amount over, so the bet is read
    // only after it.
    driver.PressControl(hand.Pad() ? Control(GamepadButton::South) : Control(Key::Enter));
    EXPECT_EQ(Find<PlayroomMinigameBetUI>("Blackjack Bet")->CurrentBet(), 2000);
}

// Hand after hand, stood on at once, until the raid's chance catches up with the night's wins.
TEST_P(CasinoNight, BlackjackIsPlayedUntilThePoliceSeeThePlayerOutAndTheTablesRefuse) {
    StartGame({.money = 5000});
    Nightfall();
    player.SitAtCasinoTable("Blackjack");
    const auto table = Find<BlackJackMiniGame>("Blackjack Screen");
    int hands = 0;
    // Pictures are taken in the first hand only. The leading "casino-" is cut off since Shot puts
    // its own "casino-walk-" in front.
    player.onSight = [&](std::string_view what) {
        if (hands == 0 && what.starts_with("casino-blackjack-")) Shot(what.substr(std::string_view("casino-").size()));
    };
    // The casino is asked before each hand, so the hand that brings the raid is still counted.
    // Forty hands are the bound in case no raid comes.
    for (; hands < 40 && !Casino()->IsClosed(); ++hands) player.PlayBlackjackHand();
    player.onSight = [](std::string_view) {};
    ASSERT_TRUE(Casino()->IsClosed()) << "no raid in " << hands << " hands";
    EXPECT_GT(hands, 1) << "the first win's chance is 2 in 100";
    driver.WaitUntil(
        "outside", [&] { return FlatDistance(FindPlayerBody()->Position(), Find("Raid Exit")->Position()) < 0.6f; }, 4);
    // Being at the exit is not enough: until the hands are back and the fade is over, the picture
    // would be dark and the walk below could not begin.
    driver.WaitUntil("the player is free outside", [] { return HasTheHandsBack() && IsFadeOver(); });
    Shot("after-raid");
    EXPECT_FALSE(table->Object()->IsActive());
    EXPECT_THAT(notices, testing::Contains("casino-police-raid"));
    // Unlike the host's closing at the limit, a raid closes the casino with the door left open.
    // The refusal shows at the tables instead, whose seats are switched off.
    EXPECT_FALSE(DoorShut()) << "a raid leaves the door as it was";
    driver.WalkTo("Blackjack Table", 1.8f);
    driver.LookAt("Blackjack Table");
    Shot("hall-after-raid");
    EXPECT_FALSE(Find("Blackjack Table/Seat")->IsActiveSelf()) << "no table takes a game tonight";
    EXPECT_TRUE(Find("Blackjack Table/Chair")->IsActive()) << "its chair stays";
    PassNight();
    SetHour(19.05f);
    EXPECT_TRUE(driver.WaitAtMost(3, [&] { return Find("Blackjack Table/Seat")->IsActiveSelf(); }))
        << "the next night the tables deal again";
}

// Each setting won by finding every pair and then lost on time, each on a night of its own; the hard one's two games
// spend the night's limit.
TEST_P(CasinoNight, MatchingCardsOfEachSettingAreWonByThePairsAndLostOnTime) {
    StartGame({.money = 60000});
    const auto game = Find<MatchingCardMiniGame>("Matching Screen");
    const Ref<SceneObject> won = Find("Matching Screen")->FindChild("Won");
    const Ref<SceneObject> menu = Find("Matching Screen")->FindChild("Menu");
    // Starts a game of the given setting. Only the first game of a setting is pictured, since the
    // second one looks the same until its time runs out.
    const auto start = [&](const char* level, bool pictured) {
        player.onSight = [&](std::string_view what) {
            if (pictured && what == "casino-matching-menu") Shot(fmt::format("matching-menu-{}", level));
            if (pictured && what == "casino-matching-board") Shot(fmt::format("matching-board-{}", level));
        };
        player.StartMatching(level);
        player.onSight = [](std::string_view) {};
    };
    struct Setting {
        const char* level;
        int cards;
        float seconds;
        float fee;
        float prize;
    };
    // From 60.000, Easy goes to 58.000 on the fee, 63.000 on the win and 61.000 after the lost
    // game. Seconds must match the game's own limit, as the losing game is waited out by them.
    const Setting settings[] = {
        {"Easy", 8, 30, 2000, 5000}, {"Medium", 12, 45, 5000, 12000}, {"Hard", 16, 60, 10000, 25000}};
    // A raid is rolled after every win, and would end a night early: here the police stay away.
    Casino()->chancePolice.clear();
    for (const Setting& setting : settings) {
        Nightfall();
        player.SitAtCasinoTable("Matching");
        // Read afresh after sitting down and before the start takes the fee, so a setting does not
        // depend on what earlier nights left in the purse.
        const float before = Money();
        start(setting.level, true);
        EXPECT_EQ(game->ShownCards(), setting.cards) << setting.level;
        EXPECT_EQ(Money(), before - setting.fee) << setting.level;
        player.MatchAllPairs();
        Shot(fmt::format("matching-won-{}", setting.level));
        EXPECT_EQ(Money(), before - setting.fee + setting.prize) << setting.level;
        driver.Tap("Matching Screen/Won/OK");

        const float afterWin = Money();
        start(setting.level, false);
        // Waits half a second beyond the limit, 30.5 seconds for Easy, without turning a card, so
        // that the time has surely run out.
        driver.Wait(setting.seconds + 0.5f);
        EXPECT_FALSE(won->IsActive()) << setting.level;
        EXPECT_THAT(notices, testing::Contains("casino-matching-time-up")) << setting.level;
        // The last setting spends the night's limit, and the host comes to say so instead of the menu.
        const bool last = std::string_view(setting.level) == "Hard";
        // The two endings settle differently. Easy and Medium return to the menu through a black
        // fade, while Hard ends in the host's dialogue, where waiting for the menu would run out
        // of time.
        driver.WaitUntil(last ? "the host's line is typed" : "the menu is back from the black, and the notice in", [&] {
            return last ? DialogueSceneInstance::Instance()->IsDialogueActive() && IsLineShown() && IsViewSettled()
                        : IsSettled(menu) && HaveNoticesFadedIn() && IsFadeOver();
        });
        Shot(fmt::format("matching-lost-{}", setting.level));
        EXPECT_EQ(Money(), afterWin - setting.fee) << "lost on time, the fee is gone: " << setting.level;
        if (last) {
            driver.WaitForText(Localize("casino-tutup-1", {{"{amount}", "5"}}), 8);
            player.Listen();
            EXPECT_TRUE(Casino()->IsClosed());
            break;
        }
        player.LeaveCasinoTable("Matching");
        // A new night sets the counters back to zero. Without it the games of earlier settings
        // would add up and bring the host before Hard is played.
        PassNight();
    }
}

// The trainer's bench and the dumbbell at home, by keys and mouse and by the gamepad alone.
class GymVisit : public DayTest, public testing::WithParamInterface<Scheme> {
protected:
    static PlayerHealthSystem& Health() { return *PlayerScript::Existing()->playerHealth; }
    // Within this fixture the name means the gym's screen and hides the Game() through which the
    // casino test adds money.
    Ref<GymMiniGame> Game() const { return Find<GymMiniGame>("Gym Screen"); }

    // Lifts to the limit, and checks the hint and the gain on the way.
    void LiftToTheLimit(std::string_view where) {
        player.onSight = [&](std::string_view what) {
            if (what == "gym-lifting") {
                Shot(fmt::format("{}-lifting", where));
                EXPECT_EQ(Find<Text>("Gym Screen/Hint/Words")->GetText(),
                          Localize(GetParam() == Scheme::Gamepad ? "gym-tap-hint-gamepad" : "gym-tap-hint"))
                    << "the hint names the device's own press";
            }
            if (what == "gym-gain") {
                Shot(fmt::format("{}-gain", where));
                // The shown gain must agree with the two points that the callers then check on the
                // player's maximum health.
                EXPECT_EQ(Find<Text>("Gym Screen/Health/Numbers/Gain")->GetText(), "+ 2");
            }
        };
        player.LiftToTheLimit();
        player.onSight = [](std::string_view) {};
    }

    void Shot(std::string_view step, bool everyLanguage = false) const {
        const std::string name = fmt::format("gym-walk-{}-{}", step, testing::PrintToString(GetParam()));
        if (everyLanguage && GetParam() == Scheme::KeyboardAndMouse) return ScreenshotInEveryLanguage(driver, name);
        driver.Screenshot(name);
    }

    Stallkeeper player{*this, GetParam()};
    Driver& driver = player.driver;
};

// Bench and dumbbell are used on the same day and add two points each, so each has its own daily
// allowance. A second try is refused by both: the trainer apologises and takes no money, and the
// dumbbell answers with a notice.
TEST_P(GymVisit, APaidLiftToTheLimitAddsTwoOnceADayAndSoDoesTheDumbbellByTheBed) {
    StartGame({.money = 20000});
    const float before = Health().maxHealthPoint();
    player.TalkToTheTrainer();
    driver.WaitUntil("the trainer's offer", [] { return DialogueSceneInstance::Instance()->IsDialogueActive(); });
    driver.WaitUntil("the offer is typed and the view on him", [] { return IsLineShown() && IsViewSettled(); });
    Shot("trainer-offer", true);
    // Saying yes costs the 5.000 at once, before any lifting, which is why the money is checked
    // ahead of the lift.
    player.Listen(0);
    EXPECT_EQ(Money(), 15000) << "paid by saying yes";
    LiftToTheLimit("bench");
    EXPECT_EQ(Health().maxHealthPoint(), before + 2);
    // Spoken to from the bench's end, as far off as for the offer: the walk to him from the bench ends under his nose.
    const Vec3 trainer = Find("Trainer")->Position();
    const Vec3 bench = PlayerScript::Instance()->Body()->Position();
    // The goal lies 1.7 from the trainer, on the line towards the bench. With the trainer at the
    // origin and the bench at x 3, z 4, the direction is (0.6, 0, 0.8) and the goal (1.02, 0,
    // 1.36). The zero y keeps it at his height.
    driver.WalkTo(trainer + glm::normalize(Vec3(bench.x - trainer.x, 0, bench.z - trainer.z)) * 1.7f, 0.2f);
    driver.LookAt("Trainer/Talk");
    driver.Press("Interact");
    driver.WaitForText(Localize("npc-gym-maaf-dialogue"));
    driver.WaitUntil("the line is typed and the view on him", [] { return IsLineShown() && IsViewSettled(); });
    Shot("trainer-sorry", true);
    player.Listen();
    EXPECT_EQ(Money(), 15000);

    // The dumbbell, unpacked on the bedroom floor, is picked up and set down with its back to the wall to the kitchen.
    const Ref<SceneObject> dumbbell =
        PlacedObjectStorage::Spawn(*DataManager::Instance()->GetBuildItemData("home-dumbbell"), {-3.2f, 0, 17.6f});
    driver.WalkTo(dumbbell, 1);
    driver.LookAt(dumbbell);
    player.AwaitPrompt(dumbbell);
    Shot("home-dumbbell-on-the-floor");
    player.HoldToPickUp(dumbbell);
    // An assertion that ends the test, because placing, lifting and refusal all need the dumbbell
    // in hand first.
    ASSERT_EQ(PlayerScript::Existing()->pickupScript->GetCurrHeldItem(), dumbbell);
    driver.WalkTo(Vec3(-2.8f, 0, 18.2f), 0.3f);
    driver.Press("Build Mode");
    // The point has the same z as the standing place, so the view runs straight along x at the
    // wall.
    driver.LookAt(Vec3(-1.35f, 0, 18.2f));
    WaitForPicture(driver);
    Shot("home-dumbbell-placing");
    driver.Press("Place");
    ASSERT_TRUE(driver.WaitAtMost(2, [] { return !PlayerScript::Existing()->pickupScript->GetCurrHeldItem(); }))
        << "set down by the wall";
    EXPECT_GT(dumbbell->Position().x, -1.6f) << "against the wall";
    driver.Use(dumbbell);
    driver.WaitUntil(
        "the lift begins", [&] { return Game()->miniGameState == BaseMiniGame::MiniGameState::GAME; }, 6);
    Shot("home-dumbbell");
    // The dumbbell stands close to the wall, so if it were set down facing the wrong way its
    // camera would end up in or behind the wall. The box of x -6 to -1 and z 15 to 20 catches
    // that.
    const Vec3 eye = dumbbell->FindChild("Camera")->Position();
    EXPECT_TRUE(eye.x > -6 && eye.x < -1 && eye.z > 15 && eye.z < 20) << "seen from the room, not from the wall";
    LiftToTheLimit("home");
    EXPECT_EQ(Health().maxHealthPoint(), before + 4);
    driver.Walk({0, -1}, 0.6f);
    driver.Use(dumbbell);
    driver.WaitUntil(
        "refused", [&] { return Contains(notices, std::string("popup-gym-home-equipment")); }, 3);
    EXPECT_EQ(Health().maxHealthPoint(), before + 4) << "once a day";
    Shot("home-refused", true);
}

// The empty first argument leaves the suite's name without a prefix, and the name generator ends
// each test's name with its device instead of a number.
INSTANTIATE_TEST_SUITE_P(, Minigames, testing::Values(Scheme::KeyboardAndMouse, Scheme::Gamepad),
                         testing::PrintToStringParamName());
INSTANTIATE_TEST_SUITE_P(, CasinoNight, testing::Values(Scheme::KeyboardAndMouse, Scheme::Gamepad),
                         testing::PrintToStringParamName());
// The hint checks tell the gamepad from everything else, so a further scheme added here would be
// expected to show the keyboard's wording.
INSTANTIATE_TEST_SUITE_P(, GymVisit, testing::Values(Scheme::KeyboardAndMouse, Scheme::Gamepad),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace pundo
