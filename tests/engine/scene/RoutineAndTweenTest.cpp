/*
 * Checks when routines and tweens run, pause and end. Waiter's stage records how far a routine got
 * or how often a callback ran, and Timing gives each test a fresh object carrying one. Tests start
 * something, advance time with Step or StepSeconds, and read stage or a result of their own; a
 * time scale of 0 tells scaled waits from real ones.
 */
#include "support/TestApp.h"

namespace pundo {
namespace {

using testing::ElementsAre;

struct Waiter : Component {
    Routine WaitForEachKind() {
        stage = 1;
        co_await NextFrame();
        stage = 2;
        co_await RealSeconds(0.1f);
        stage = 3;
        co_await Until([&] { return open; });
        co_await Rest(1);
        stage = 4;
        co_await NextPhysicsStep();
        co_await EndOfFrame();
        stage = 5;
    }
    Routine Rest(float seconds) { co_await Seconds(seconds); }
    // Takes the action by value, since the coroutine's frame outlives the call. An action that
    // stops the routine still returns here, so stage reaches 1, but the next wait is not resumed.
    Routine Repeat(std::function<void()> action) {
        while (true) {
            co_await NextFrame();
            action();
            ++stage;
        }
    }
    Routine Await(std::function<void()> action) { co_await Repeat(action); }

    int stage = 0;
    bool open = false;
};

struct Timing : AppTest {
    Ref<SceneObject> object = SceneObject::Create("Waiter");
    Ref<Waiter> waiter = object->Add<Waiter>();
};

TEST_F(Timing, ARoutineRunsToItsFirstWaitAndOnlyScaledWaitsStopWithTime) {
    Time::SetScale(0);
    const RoutineHandle routine = waiter->StartRoutine(waiter->WaitForEachKind());
    EXPECT_EQ(waiter->stage, 1);
    // The counts fit frames of 0.02 s: one for NextFrame, then five for 0.1 real seconds, so stage
    // 3 comes on the sixth. Later the scaled Rest(1) stands still at scale 0 and then needs 50
    // frames.
    Step(5);
    EXPECT_EQ(waiter->stage, 2);
    Step();
    EXPECT_EQ(waiter->stage, 3);
    waiter->open = true;
    StepSeconds(5);
    Time::SetScale(1);
    Step(49);
    EXPECT_EQ(waiter->stage, 3);
    Step();
    EXPECT_EQ(waiter->stage, 4);
    Step();
    EXPECT_EQ(waiter->stage, 5);
    EXPECT_FALSE(routine.IsRunning());
}

TEST_F(Timing, ARoutineMayEndItselfInAnyWay) {
    RoutineHandle routine;
    const std::function<void()> endings[] = {
        [&] { routine.Stop(); },
        [&] { waiter->StopAllRoutines(); },
        [&] { object->SetActive(false), object->SetActive(true); },
    };
    for (const auto& ending : endings) {
        waiter->stage = 0;
        routine = waiter->StartRoutine(waiter->Await(ending));
        Step(3);
        EXPECT_EQ(waiter->stage, 1);
    }

    ExpectError("/Waiter:Waiter: burnt");
    routine = waiter->StartRoutine(waiter->Await([] { throw std::runtime_error("burnt"); }));
    Step(2);
    EXPECT_FALSE(routine.IsRunning());

    routine = waiter->StartRoutine(waiter->Await([&] { Destroy(object); }));
    Step(3);
    EXPECT_FALSE(waiter);
    EXPECT_FALSE(routine.IsRunning());
}

TEST_F(Timing, ATweenRunsWhileInactiveStartsAfterItsDelayAndEndsExactly) {
    object->SetActive(false);
    Tween::MoveLocal(object, {0.3f, 0, 0}, 1).After(1).With(Ease::InOutSine).OnComplete({waiter, [&] {
                                                                                             ++waiter->stage;
                                                                                         }});
    StepSeconds(0.5f);
    object->SetLocalPosition({0.1f, 0, 0});
    StepSeconds(1);
    // The start is read when the delay ends, not when the tween is made: at 1.5 s it is halfway
    // from 0.1 to 0.3, and InOutSine gives 0.5 there, hence 0.2.
    EXPECT_NEAR(object->LocalPosition().x, 0.2f, 1e-4f);
    StepSeconds(0.5f);
    EXPECT_EQ(object->LocalPosition().x, 0.3f);
    EXPECT_EQ(waiter->stage, 1);
}

TEST_F(Timing, CancellingRunsNoCompletionUnlessAsked) {
    std::vector<int> done;
    const auto start = [&](int number) { return waiter->Delay(1, [&done, number] { done.push_back(number); }); };
    const Tween first = start(1);
    start(2);
    first.Cancel();
    first.Cancel(true);
    Tween::CancelAll(object, true);
    start(3);
    Tween::CancelAll(object);
    // So far 1 was cancelled silently and could not be completed afterwards, 2 was asked to
    // complete and 3 was not. Here 4 falls to the cancel inside the callback, while 5, started
    // after it, lives on.
    waiter->Delay(0, [&] { start(4), Tween::CancelAll(object), start(5); });
    StepSeconds(2);
    EXPECT_THAT(done, ElementsAre(2, 5));
}

TEST_F(Timing, TweensDieWithTheirOwnerAndOwnerlessOnesOutliveTheScene) {
    Define("Scenes/Empty", "[]");
    int calls = 0;
    Tween::Value(object, 0, 1, 1, {waiter, [&] { ++calls, Destroy(object); }}).OnComplete([] { FAIL(); });
    Tween::Delay(nullptr, 1, Unowned([&] { calls += 10; })).RealTime();
    Step(2);
    Scenes::Load("Empty");
    Time::SetScale(0);
    StepSeconds(1);
    // The value tween adds 1, as its first call destroys its owner; the ownerless delay adds 10,
    // counting real time through the scene change.
    EXPECT_EQ(calls, 11);
}

TEST_F(Timing, APingPongComesBack) {
    const Tween tween = Tween::Scale(object, Vec3(3), 1).PingPong(2);
    // Two round trips of 2 s each: the scale is at 3 after 1 s and 3 s, and ends at 1 after 4 s.
    StepSeconds(3);
    EXPECT_NEAR(object->LocalScale().x, 3, 1e-3f);
    StepSeconds(1);
    EXPECT_EQ(object->LocalScale(), Vec3(1));
    EXPECT_FALSE(tween.IsRunning());
}

}  // namespace
}  // namespace pundo
