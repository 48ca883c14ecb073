/*
 * Plays the gym minigame in a started game, both at the trainer's bench and with home dumbbells,
 * and checks its price, its gain and its refusals. Both kinds of equipment share one game screen,
 * which has to be pointed at the object being lifted. A paid lift goes through payment, teleport
 * and start before the taps begin, and tests wait until the game is inactive and its object is off
 * before they read the final health. A day's use is kept as an id in the save's daily list, with
 * separate ids for the trainer and the home dumbbell.
 */
#include "engine/ui/Text.h"
#include "game/business_day/BusinessManager.h"
#include "game/framework/scenes/PlayerPlacement.h"
#include "game/minigames/gym/Gym.h"
#include "game/minigames/playroom/OnTriggerInteractMiniGame.h"
#include "game/minigames/playroom/ScoreCounterMiniGame.h"
#include "game/player/PlayerScript.h"
#include "game/player/health/PlayerHealthSystem.h"
#include "game/quests/dialogue/DialogueSceneInstance.h"
#include "game/quests/dialogue/QuestDialogScript.h"
#include "support/HeardSounds.h"
#include "support/game/GameTest.h"

namespace pundo {
namespace {

struct Gym : GameTest {
    Ref<GymMiniGame> Game() { return Find<GymMiniGame>("Gym Screen"); }
    Ref<NPCGym> Trainer() { return Find<NPCGym>("Trainer"); }
    Ref<InteractedGymNPC> Bench() { return InteractedGymNPC::Existing(); }
    // Dereferences the player, so it may be called only after StartGame.
    static PlayerHealthSystem& Health() { return *PlayerScript::Existing()->playerHealth; }
    // Starts the game at the bench, as the trainer's dialogue does once paid.
    void Lift() {
        // Payment takes 5000, so a test that lifts here needs at least that much money; the
        // callers start with 20000.
        Trainer()->GivePayment(true);
        Trainer()->TeleportToDumbell();
        Trainer()->ExecuteMiniGame();
        ASSERT_TRUE(WaitUntil([&] { return Game()->miniGameState == BaseMiniGame::MiniGameState::GAME; }, 6));
    }
    void TapToTheLimit() {
        // Forty taps reach a maximum of 100 only if each adds 2.5 on average; the cap keeps a game
        // that never finishes from hanging the test.
        for (int tap = 0; tap < 40 && !Game()->Finished(); ++tap) {
            Game()->TapObject()->Tap();
            Step();
        }
    }
};

TEST_F(Gym, APaidLiftToTheLimitRaisesMaximumHealthByTwoOnceADay) {
    StartGame({.money = 20000});
    // Read before the lift, because the gain is checked as a difference and not as a fixed value.
    const float before = Health().maxHealthPoint();
    Lift();
    EXPECT_EQ(Money(), 15000);
    TapToTheLimit();
    EXPECT_TRUE(Game()->Finished());
    EXPECT_GE(Game()->Score(), 100) << "the last tap may pass the maximum by less than a tap";
    EXPECT_LT(Game()->Score(), 105);
    const float score = Game()->Score();
    Game()->TapObject()->Tap();
    EXPECT_EQ(Game()->Score(), score) << "later taps are ignored";
    ASSERT_TRUE(WaitUntil([&] { return Find("Gym Screen/Health")->IsActive(); }, 3));
    // The numbers on the panel run up over time, so the text is read only after they have had time
    // to settle.
    StepSeconds(1.2f);
    EXPECT_EQ(Find<Text>("Gym Screen/Health/Numbers/Gain")->GetText(), "+ 2");
    // Waits for the end of the game and for its screen to go, so the health read next is the final
    // one.
    ASSERT_TRUE(WaitUntil([&] { return !Game()->isActive && !Game()->Object()->IsActiveSelf(); }, 8));
    EXPECT_EQ(Health().maxHealthPoint(), before + 2);
    // The same id makes the trainer refuse for the rest of the day, as the test of his answers
    // shows by adding it by hand.
    EXPECT_TRUE(std::ranges::count(Save().dailyStringList, "gym-trainer"));
}

TEST_F(Gym, TheTrainerAnswersByTheDayTheMoneyAndTheLimit) {
    StartGame({.money = 1000});
    struct Case {
        const char* what;
        std::function<void()> arrange;
        std::string dialogue;
    };
    // The cases build on each other, so their order matters. Money goes from 1000 to 11000, above
    // the fee of 5000, and stays there; the limit then wins over having enough money, and having
    // trained today wins over the limit.
    const Case cases[] = {
        {"too little money", [] {}, "npc-gym-nomoney-dialogue"},
        {"enough money", [&] { GameTest::Game().AddCurrency(MoneyType::Lp, 10000); }, "npc-gym-dialogue"},
        {"at the limit", [&] { Health().AddMaxHealt(Health().maxHealthPointLimit()); }, "npc-gym-temp-limit-dialogue"},
        {"trained today", [&] { Save().dailyStringList.push_back("gym-trainer"); }, "npc-gym-maaf-dialogue"},
    };
    const auto talk = [&] { return Find<QuestDialogScript>("Trainer"); };
    for (const Case& each : cases) {
        each.arrange();
        Trainer()->CheckAndStartDialogue();
        // A running talk proves something only because the previous case was skipped to its end
        // first.
        ASSERT_TRUE(WaitUntil([&] { return talk()->IsRunning(); }, 1)) << each.what << ": the trainer says nothing";
        EXPECT_EQ(talk()->CurrentCutsceneID(), each.dialogue) << each.what;
        // Each line that waits for the player is skipped, to the talk's end.
        ASSERT_TRUE(WaitUntil(
            [&] {
                talk()->SkipDialogue();
                return !talk()->IsRunning();
            },
            5))
            << each.what << ": the talk goes on";
    }
}

TEST_F(Gym, DuringTheTutorialTheTrainerRefusesWithItsNoticeAndItsSoundOnce) {
    // With 20000 in hand the refusal cannot come from a lack of money.
    StartGame({.tutorial = true, .money = 20000});
    const HeardSounds heard;
    Trainer()->Interact();
    Step();
    EXPECT_EQ(notices, std::vector<std::string>{"finish-tutorial-first"});
    EXPECT_EQ(heard.Count("Duck Fail"), 1);
    EXPECT_FALSE(DialogueSceneInstance::Instance()->IsDialogueActive()) << "no talk begins";
}

TEST_F(Gym, WithoutATapTheMeterDrainsAfterASecondAndTheTimeEndsItFailed) {
    StartGame({.money = 20000});
    Lift();
    // No step lies between the taps, so no time passes and the meter cannot drain before the score
    // is read.
    for (int tap = 0; tap < 6; ++tap) Game()->TapObject()->Tap();
    const float score = Game()->Score();
    StepSeconds(0.9f);
    EXPECT_EQ(Game()->Score(), score);
    // Three seconds have now passed since the last tap: the first is free and the other two cost a
    // point each. The tolerance of 0.15 covers the length of a frame.
    StepSeconds(2.1f);
    EXPECT_NEAR(Game()->Score(), score - 2, 0.15f) << "a point a second after the first";
    const float before = Health().maxHealthPoint();
    ASSERT_TRUE(WaitUntil([&] { return !Game()->isActive && !Game()->Object()->IsActiveSelf(); }, 30));
    EXPECT_EQ(Game()->miniGameResult, BaseMiniGame::MiniGameResult::FAILED);
    EXPECT_EQ(Health().maxHealthPoint(), before);
}

TEST_F(Gym, TheHomeDumbbellWorksOnlyInTheBedroomAndOnceADay) {
    StartGame();
    const auto dumbbell = Build<OnTriggerInteractGymMiniGame>(R"(
- {name: Yard Dumbbell, template: Wares/home-dumbbell, at: [-3.5, 0.05, 11]}
)");
    dumbbell->Execute();
    Step();
    // A refusal for the place has its own notice, different from the one for a use already spent.
    EXPECT_EQ(notices, (std::vector<std::string>{"popup-gym-home-equipment-cant-do"}));

    notices.clear();
    // The same dumbbell is moved into the bedroom, so the place is all that differs from the
    // refused try.
    dumbbell->Object()->SetPosition({-4, 0.05, 18});
    const float before = Health().maxHealthPoint();
    dumbbell->Execute();
    ASSERT_TRUE(WaitUntil([&] { return Game()->miniGameState == BaseMiniGame::MiniGameState::GAME; }, 6));
    // Checked while the game is still running, so the use counts even if the lift is not finished.
    EXPECT_TRUE(std::ranges::count(Save().dailyStringList, "home-dumbbell")) << "spent as it starts";
    TapToTheLimit();
    ASSERT_TRUE(WaitUntil([&] { return !Game()->isActive && !Game()->Object()->IsActiveSelf(); }, 10));
    EXPECT_EQ(Health().maxHealthPoint(), before + 2);
    dumbbell->Execute();
    Step();
    EXPECT_EQ(notices, (std::vector<std::string>{"popup-gym-home-equipment"}));
}

// At the limit of health the panel runs up to the limit and names no gain.
TEST_F(Gym, AtTheLimitTheGainReadsNothing) {
    StartGame({.money = 20000});
    // Adds the whole limit on top of the current health, which overshoots on purpose; health is
    // expected to stop at the limit.
    Health().AddMaxHealt(Health().maxHealthPointLimit());
    const float limit = Health().maxHealthPointLimit();
    Lift();
    TapToTheLimit();
    ASSERT_TRUE(WaitUntil([&] { return Find("Gym Screen/Health")->IsActive(); }, 3));
    StepSeconds(1.2f);
    EXPECT_EQ(Find<Text>("Gym Screen/Health/Numbers/Gain")->GetText(), "+ 0");
    EXPECT_EQ(Find<Text>("Gym Screen/Health/Numbers/HP")->GetText(), std::to_string(static_cast<int>(limit)));
}

// Home equipment without a maximum plays to 100; left by its close button it is cancelled, and the day's use is spent.
TEST_F(Gym, HomeEquipmentWithoutAMaximumPlaysToAHundredAndLeftEarlyIsCancelledAndSpent) {
    StartGame();
    const auto home = Build<OnTriggerInteractGymMiniGame>(R"(
- {name: Plain Dumbbell, template: Wares/home-dumbbell, at: [-4, 0.05, 18], OnTriggerInteractGymMiniGame: {maxScore: 0}}
)");
    const float before = Health().maxHealthPoint();
    home->Execute();
    ASSERT_TRUE(WaitUntil([&] { return Game()->miniGameState == BaseMiniGame::MiniGameState::GAME; }, 6));
    // The equipment was built with a maximum of 0, which must turn into 100 and not into a game
    // that is over at once.
    EXPECT_EQ(Find<ScoreCounterMiniGame>("Gym Screen/Meter")->SliderMaxValue(), 100);
    for (int tap = 0; tap < 3; ++tap) Game()->TapObject()->Tap();
    Game()->ExitMiniGame();
    ASSERT_TRUE(WaitUntil([&] { return !Game()->Object()->IsActiveSelf(); }, 4));
    EXPECT_EQ(Game()->miniGameResult, BaseMiniGame::MiniGameResult::CANCELLED);
    // Two more seconds give a gain that arrives late the chance to show before health is compared.
    StepSeconds(2);
    EXPECT_EQ(Health().maxHealthPoint(), before);
    EXPECT_TRUE(std::ranges::count(Save().dailyStringList, "home-dumbbell"));
}

// The trainer's bench sets up every gym game, whatever type is selected; home equipment only those of the selected
// type.
TEST_F(Gym, TheBenchReachesEveryGymGameAndHomeEquipmentOnlyThoseOfTheSelectedType) {
    StartGame();
    const auto home = Build<OnTriggerInteractGymMiniGame>(R"(
- {name: Spare Dumbbell, template: Wares/home-dumbbell, at: [-3.5, 0.05, 18]}
)");
    const auto games = PlayroomMiniGameManager::Instance();
    // The object that the taps lift tells which equipment the shared game was last set up for.
    const auto lifted = [&] { return Game()->TapObject()->Target(); };
    games->SetType(MiniGameType::BlackJack);
    games->SetGymEnvironment(*Bench());
    EXPECT_EQ(lifted(), Bench()->GymObject()) << "the bench, with the blackjack selected";
    // The bench was set first so that there is a known target; a refused setup is then seen by the
    // target staying the same.
    games->SetGymEnvironment(*home);
    EXPECT_EQ(lifted(), Bench()->GymObject()) << "home equipment with another type selected";
    games->SetType(MiniGameType::Gym);
    games->SetGymEnvironment(*home);
    EXPECT_EQ(lifted(), home->GymObject());
}

// A play spot of the home takes no game while the stall is open.
TEST_F(Gym, APlaySpotOfTheHomeWaitsUntilTheStallIsShut) {
    StartGame();
    const auto spot = Build<OnTriggerInteractPlayroomMiniGame>(R"(
- {name: Play Spot, OnTriggerInteractPlayroomMiniGame: {miniGameType: Tap, interactionNameStringID: gym-home-use}}
)");
    const auto games = PlayroomMiniGameManager::Instance();
    // Selected beforehand to differ from the spot's own type, Tap, so that a call of the spot's
    // game would show as a change.
    games->SetType(MiniGameType::Gym);
    BusinessManager::Instance()->SetIsBusinessOpen(true);
    spot->Execute();
    Step();
    EXPECT_EQ(notices, (std::vector<std::string>{"popup-gym-home-equipment"}));
    EXPECT_EQ(games->SelectedType(), MiniGameType::Gym) << "nothing was called";
    // Cleared so that the second try is judged by its own notices alone.
    notices.clear();
    BusinessManager::Instance()->SetIsBusinessOpen(false);
    spot->Execute();
    Step();
    EXPECT_TRUE(notices.empty());
    EXPECT_EQ(games->SelectedType(), MiniGameType::Tap) << "its own type was called";
}

// Set down with its back to the bedroom's wall, the dumbbell is lifted from where the player stands, not from behind
// it.
TEST_F(Gym, TheHomeDumbbellAgainstAWallIsSeenFromThePlayersPlaceInTheRoom) {
    StartGame();
    const auto dumbbell = Build<OnTriggerInteractGymMiniGame>(R"(
- {name: Wall Dumbbell, template: Wares/home-dumbbell, at: [-4.2, 0.05, 15.3]}
)");
    // The player stands 1.6 in front of the dumbbell, at z 16.9 against 15.3, and a yaw of 180
    // faces it and the wall behind.
    PlacePlayer({-4.2f, 0, 16.9f}, {40, 180, 0});
    Step(2);
    dumbbell->Execute();
    ASSERT_TRUE(WaitUntil([&] { return Game()->miniGameState == BaseMiniGame::MiniGameState::GAME; }, 6));
    const Vec3 eye = Find("Wall Dumbbell/Camera")->Position();
    // These bounds are the inside of the room; a camera placed on the far side of the dumbbell
    // would fall below z 15.
    EXPECT_TRUE(eye.x > -6 && eye.x < -1 && eye.z > 15 && eye.z < 20) << "the view is from the hall, behind the wall";
    const Ref<SceneObject> weights = Find("Wall Dumbbell")->FindDescendant("Weights");
    ASSERT_TRUE(weights && weights->IsActive());
    // The dot product with the forward direction is the depth along the view: weights behind the
    // camera give a negative number, and those in front must be more than 0.3 away.
    EXPECT_GT(Dot(weights->Position() - eye, Find("Wall Dumbbell/Camera")->Forward()), 0.3f) << "the weights in view";
}

}  // namespace
}  // namespace pundo
