/*
 * Checks the base classes of the mini games with small probe games that count what is asked of
 * them. Scenes are built from short texts; a playroom registry is given a type, calls the listed
 * games of that type and hands their results back through callbacks. The studio games instead sign
 * up with their own registry, and the swipe game listens to a gesture detector. Type, timer and
 * callbacks are state kept between calls, so the order of the steps within a test matters.
 */
#include "engine/data/Type.h"
#include "engine/ui/Text.h"
#include "game/framework/pointer/ClickAndTouchEventHandler.h"
#include "game/minigames/playroom/BaseMiniGame.h"
#include "game/minigames/playroom/ScoreCounterMiniGame.h"
#include "game/minigames/studio/Minigame.h"
#include "game/minigames/studio/SwipingMinigame.h"
#include "game/player/tools/simple/MinigameWrench.h"
#include "support/HeardSounds.h"
#include "support/game/GameTest.h"

namespace pundo {
namespace {

// A playroom game that counts down while it runs and notes what the registry asked of it.
struct ProbeGame : BaseMiniGame {
    static void Describe(Type<ProbeGame>& type) { type.Base<BaseMiniGame>(); }
    // Counts without calling the base or stopping anything, so a countdown that ended the game
    // again on later frames would show as 2.
    void EndGame() override { ++ended; }
    // Stays 0 until the registry asks, which lets a test see that a game was not reached.
    void SetMaxScore(int value) override { maxScore = value; }
    // The base runs first because it decides whether the call is accepted; a refused call, as
    // during the tutorial, leaves the count alone.
    void Call() override {
        BaseMiniGame::Call();
        if (IsCallAccepted()) ++opened;
    }
    void OnFrame() override {
        if (isActive) TimeDeplete();
    }
    // Cards A is the one game in the shared scene with a clock text; the others leave this
    // reference unset.
    Ref<Text> TimerText() const { return timerTxt; }
    int ended = 0;
    int opened = 0;
    int maxScore = 0;
};

// Adds nothing to its base; it exists so that the registry can be searched by a concrete type.
struct FishProbe : studio::Minigame {
    static void Describe(Type<FishProbe>& type) { type.Base<studio::Minigame>(); }
};

struct PlayroomBases : AppTest {
    // Two games share a type and one differs, so a call can be seen to reach several games and
    // still spare the other. The playroom comes last in the text and refers to the games by name.
    Ref<PlayroomMiniGameManager> Registry() {
        return Build<PlayroomMiniGameManager>(R"(
- {name: Cards A, ProbeGame: {miniGameType: BlackJack, timerTxt: ./Clock}, children: [{name: Clock, Text: {}}]}
- {name: Cards B, ProbeGame: {miniGameType: BlackJack}}
- {name: Weights, ProbeGame: {miniGameType: Gym}}
- {name: Playroom, PlayroomMiniGameManager: {miniGameList: [~Cards A, ~Cards B, ~Weights]}}
)");
    }
    Ref<ProbeGame> Game(std::string_view name) { return Find<ProbeGame>(name); }
};

TEST_F(PlayroomBases, TheRegistryCallsEveryGameOfTheSelectedTypeAndTheirCallbacksStay) {
    const auto registry = Registry();
    EXPECT_FALSE(Game("Cards A")->Object()->IsActiveSelf()) << "a game hides itself as it wakes";

    registry->SetType(MiniGameType::BlackJack);
    registry->Call();
    EXPECT_EQ(Game("Cards A")->opened, 1);
    EXPECT_EQ(Game("Cards B")->opened, 1);
    EXPECT_EQ(Game("Weights")->opened, 0);
    EXPECT_TRUE(Game("Cards A")->Object()->IsActiveSelf());
    EXPECT_EQ(Game("Cards A")->miniGameState, BaseMiniGame::MiniGameState::START);

    std::vector<std::string> heard;
    // The text is copied into the callback, as the parameter is gone when the callback runs; the
    // list is shared by reference so that all of them write to one place.
    const auto note = [&](std::string what) { return Callback<>(Unowned([&heard, what] { heard.push_back(what); })); };
    registry->SetEvent(note("perfect"), note("success"), note("failed"), note("cancelled"));
    // Empty callbacks leave the earlier ones standing, so this replaces the one for failure and
    // keeps the other three.
    registry->SetEvent({}, {}, note("failed again"), {});
    const auto game = Game("Cards B");
    // Four results are played but three texts are expected: NONE calls nobody.
    for (const auto result : {BaseMiniGame::MiniGameResult::SUCCESS, BaseMiniGame::MiniGameResult::FAILED,
                              BaseMiniGame::MiniGameResult::NONE, BaseMiniGame::MiniGameResult::CANCELLED}) {
        game->miniGameResult = result;
        game->ExitMiniGame();
    }
    EXPECT_EQ(heard, (std::vector<std::string>{"success", "failed again", "cancelled"}));

    registry->SetType(MiniGameType::Mathertainment);
    registry->Call();
    registry->SetMaxScore(7);
    // The two openings from the first call are still the whole sum, so the call for a type without
    // games opened nothing.
    EXPECT_EQ(Game("Cards A")->opened + Game("Cards B")->opened + Game("Weights")->opened, 2);
    EXPECT_EQ(Game("Weights")->maxScore, 0) << "a type without a game reaches none";
}

TEST_F(PlayroomBases, TheCountdownTurnsRedUnderFiveSecondsAndEndsTheGameOnce) {
    const auto registry = Registry();
    registry->SetType(MiniGameType::BlackJack);
    registry->Call();
    const auto game = Game("Cards A");
    // Set after the call and already under the five seconds, so the text has to be red at the next
    // frame.
    registry->SetTimer(4);
    Step();
    const auto clock = game->TimerText();
    EXPECT_EQ(clock->GetColor(), (Color{1, 0, 0, 1})) << "red from the first frame";
    // Runs a second past the end, leaving many frames in which the game could wrongly end again.
    StepSeconds(5);
    EXPECT_EQ(game->ended, 1);
    EXPECT_EQ(clock->GetText(), "00:00");
    EXPECT_EQ(Game("Cards B")->ended, 0) << "without a text the clock does not run";

    // The format is seconds and hundredths. 65.25 loses its full minute and leaves 5 seconds and
    // 25 hundredths.
    EXPECT_EQ(BaseMiniGame::FormatTimer(7.5f), "07:50");
    EXPECT_EQ(BaseMiniGame::FormatTimer(65.25f), "05:25") << "whole minutes are not shown";
}

TEST_F(PlayroomBases, AScoredGameJoinsTheRegistryAndTheFirstOfItsTypeIsFound) {
    const auto first = Build<FishProbe>("{name: Pond, FishProbe: {}}");
    // Signing up with no registry in the scene does nothing, which is why the game has to do it
    // again further down.
    first->SubscribeMinigame();
    EXPECT_FALSE(studio::MinigameManager::HasInstance()) << "without a registry nothing is made";

    const auto registry = Build<studio::MinigameManager>("{name: Scored, StudioMinigameManager: {}}");
    const auto second = Build<FishProbe>("{name: Lake, FishProbe: {}}");
    first->SubscribeMinigame();
    second->SubscribeMinigame();
    // The same game may be listed twice: the list is now Pond, Lake, Pond. Signing off once leaves
    // Lake, Pond, so Lake is the first found.
    first->SubscribeMinigame();
    EXPECT_EQ(registry->GetMinigame<FishProbe>(), first);
    first->UnsubscribeMinigame();
    EXPECT_EQ(registry->GetMinigame<FishProbe>(), second);
    EXPECT_EQ(registry->Minigames().size(), 2u) << "only the first listing goes";

    int started = 0;
    second->onMinigameStart.Add(Unowned([&] { ++started; }));
    registry->OnStartMinigame();
    EXPECT_EQ(started, 1);

    second->SetScoreValue(3);
    // 3 less 5 gives -2, unlike the score counter tested below, which stops at 0.
    second->ReduceScore(5);
    EXPECT_EQ(second->Score(), -2) << "the score has no floor";
}

TEST_F(PlayroomBases, TheScoreCounterNeverFallsBelowZero) {
    const auto counter = Build<ScoreCounterMiniGame>(R"(
- {name: Counter, ScoreCounterMiniGame: {currentText: ./Score}, children: [{name: Score, Text: {}}]}
)");
    counter->Set(4);
    // The sum of -6 is stored as 0 and not just shown so: adding 2.5 afterwards gives 2.5, where a
    // kept debt would give -3.5.
    counter->Add(-10);
    EXPECT_EQ(counter->GetCurrent(), 0);
    counter->Add(2.5f);
    EXPECT_EQ(Find<Text>("Score")->GetText(), "2.5");
    EXPECT_EQ(counter->SliderMaxValue(), 0) << "without a bar";
}

TEST_F(PlayroomBases, TheWrenchCallsOnlyTheGamesOfItsOwnType) {
    const auto registry = Registry();
    const auto target = Build<TargetInteractPickableMinigame>(
        "{name: Pipe, BoxCollider: {size: 1}, TargetInteractPickableMinigame: {}}");
    // Using the pipe selects the wrench type on the registry itself, replacing whatever was
    // selected; none of the three games has that type.
    target->Interacted({});
    EXPECT_EQ(registry->SelectedType(), MiniGameType::Wrench);
    for (const auto name : {"Cards A", "Cards B", "Weights"}) EXPECT_EQ(Game(name)->opened, 0) << name;

    // A second playroom with a wrench game joins the scene, and the same pipe has to reach it on
    // its next use.
    Build(R"(
- {name: Mended, ProbeGame: {miniGameType: Wrench}}
- {name: Playroom 2, PlayroomMiniGameManager: {miniGameList: [~Mended]}}
)");
    target->Interacted({});
    EXPECT_EQ(Game("Mended")->opened, 1);
    EXPECT_EQ(Game("Mended")->maxScore, 100) << "a maximum of 0 or less plays to 100";
}

using PlayroomInTutorial = GameTest;

TEST_F(PlayroomInTutorial, AGameIsRefusedWhileTheTutorialRuns) {
    StartGame({.tutorial = true});
    const auto game = Build<ProbeGame>("{name: Cards, ProbeGame: {miniGameType: BlackJack}}");
    const HeardSounds heard;
    // Called directly, without a registry, so the refusal is shown to come from the game itself.
    game->Call();
    Step();
    EXPECT_EQ(notices, (std::vector<std::string>{"finish-tutorial-first"}));
    EXPECT_EQ(heard.Count("Duck Fail"), 1);
    EXPECT_FALSE(game->isActive);
    EXPECT_FALSE(game->Object()->IsActiveSelf());
    EXPECT_EQ(game->opened, 0);
}

}  // namespace
}  // namespace pundo

namespace pundo {
namespace {

struct SwipeProbe : studio::SwipingMinigame {
    static void Describe(Type<SwipeProbe>& type) { type.Base<studio::SwipingMinigame>(); }
    // Counts every swipe reported, right or wrong; whether it was right is asked separately.
    void OnSwipe() override { ++swipes; }
    int swipes = 0;
};

using SwipeJudge = AppTest;

TEST_F(SwipeJudge, JudgesFourWaysByTheDetectorAndAFreeAngleWithinItsTolerance) {
    const auto judge = Build<SwipeProbe>(R"(
- {name: Gestures, ClickAndTouchEventHandler: {}}
- {name: Judge, SwipeProbe: {clickController: ~Gestures, targetDirection: Top}}
)");
    const auto gestures = Find<ClickAndTouchEventHandler>("Gestures");
    // Starts listening to the detector; until the matching deactivation each gesture is judged.
    judge->InitializeSwipeControlls();
    gestures->OnSwipeUp.Raise();
    EXPECT_TRUE(judge->IsCorrectSwipe());
    EXPECT_EQ(judge->swipes, 1);
    // A wrong swipe is still a swipe: the verdict turns false, but the count rises to 2.
    gestures->OnSwipeLeft.Raise();
    EXPECT_FALSE(judge->IsCorrectSwipe());
    judge->DeactivateSwipeControlls();
    gestures->OnSwipeUp.Raise();
    EXPECT_EQ(judge->swipes, 2) << "no longer listening";

    struct Case {
        const char* what;
        Vec3 from, to;
        float target;
        bool correct;
        float angle;
    };
    // Angles start at 0 for up and grow anticlockwise, so left is 90 and right 270. A swipe of 90
    // passes against 100, exactly ten degrees off, and fails against 101. A swipe without movement
    // still gets an angle, 270.
    const Case cases[] = {
        {"left against 100", {100, 0, 0}, {0, 0, 0}, 100, true, 90},
        {"left against 101", {100, 0, 0}, {0, 0, 0}, 101, false, 90},
        {"up against 0", {0, 0, 0}, {0, 50, 0}, 0, true, 0},
        {"right is 270", {0, 0, 0}, {80, 0, 0}, 270, true, 270},
        {"no movement measures 270", {5, 5, 0}, {5, 5, 0}, 270, true, 270},
    };
    for (const Case& each : cases) {
        judge->targetAngle = each.target;
        judge->JudgeFreeSwipe(each.from, each.to);
        EXPECT_EQ(judge->IsCorrectSwipe(), each.correct) << each.what;
        EXPECT_NEAR(judge->LastAngle(), each.angle, 1e-3f) << each.what;
    }
    judge->targetAngle = 5;
    // The plain difference between 355 and 5 is 350; measured the short way round the circle it is
    // 10 and just passes.
    judge->Swipe(355.0f);
    EXPECT_TRUE(judge->IsCorrectSwipe()) << "ten degrees across 0";
    // A direction is compared with the target direction, still Top from the scene text, and not
    // with the target angle.
    judge->Swipe(studio::SwipingMinigame::SwipeDiraction::Top);
    EXPECT_TRUE(judge->IsCorrectSwipe());
}

// The types that no game of the town has yet reach only the games that data gives them.
TEST_F(PlayroomBases, TypesWithoutAGameInTheTownCallTheirFixtureGames) {
    // One game for each type, so every call below has exactly one game to open.
    const auto registry = Build<PlayroomMiniGameManager>(R"(
- {name: Tapping, ProbeGame: {miniGameType: Tap}}
- {name: Bomb, ProbeGame: {miniGameType: CutTheBomb}}
- {name: Sums, ProbeGame: {miniGameType: Mathertainment}}
- {name: Pipe Game, ProbeGame: {miniGameType: Wrench}}
- {name: Playroom, PlayroomMiniGameManager: {miniGameList: [~Tapping, ~Bomb, ~Sums, ~Pipe Game]}}
)");
    // The list takes its element type from the first pair, so the others can be plain braces.
    for (const auto& [type, name] : {std::pair(MiniGameType::Tap, "Tapping"),
                                     {MiniGameType::CutTheBomb, "Bomb"},
                                     {MiniGameType::Mathertainment, "Sums"},
                                     {MiniGameType::Wrench, "Pipe Game"}}) {
        registry->SetType(type);
        registry->Call();
        // Also catches an earlier call that reached a game of another type, as its count would
        // then be 2.
        EXPECT_EQ(Game(name)->opened, 1) << name;
    }
}

}  // namespace
}  // namespace pundo
