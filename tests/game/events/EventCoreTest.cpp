/*
 * Drives small test events through the event manager and checks when they fire: by countdown, by
 * days or by condition, subject to their chance, the rank and the silencing modes. A test builds
 * its events from text, lets the manager take them up for a few steps, passes time with
 * StepSeconds or PassNight, and then reads State and the counters. An event that is not idle stops
 * counting, so the order of firing, finishing and waiting matters throughout.
 */
#include "engine/core/Random.h"
#include "game/business_day/BusinessManager.h"
#include "game/events/core/GameEventManager.h"
#include "game/events/core/TestingEventObstacle.h"
#include "game/events/kinds/EventCustomerKabur.h"
#include "support/game/DayTest.h"

namespace pundo {
namespace {

class EventCore : public DayTest {
protected:
    static GameEventManager& Events() { return *GameEventManager::Existing(); }

    // The fields are pasted in after the eventID, so they must be a comma-separated list without
    // outer braces: "chances: 50" gives {eventID: test-obstacle, chances: 50}. The two steps let
    // the manager take the event up before the test goes on.
    Ref<TestingEventObstacle> Obstacle(std::string_view fields) {
        const auto event = Build<TestingEventObstacle>(
            fmt::format("{{name: Obstacle, TestingEventObstacle: {{eventID: test-obstacle, {}}}}}", fields));
        Step(2);
        return event;
    }
};

// The expected rates fit (c - 1) / 99, where c is the chance cut by the skill's percentage: 50
// gives 49/99 = 0.4949, 50 less 20% is 40 and gives 39/99 = 0.3939, and 100 less 20% gives 79/99 =
// 0.798. Over 20000 rolls the standard deviation is at most about 0.0035, so 0.015 leaves room for
// chance. The ends, 0 and 1, are exact.
TEST_F(EventCore, TheRollFollowsItsFormulaAndTheSkillLowersIt) {
    StartGame();
    const auto event = Obstacle("chances: 50");
    const auto rate = [&] {
        int fired = 0;
        for (int i = 0; i < 20000; ++i) fired += event->RollChances() ? 1 : 0;
        return fired / 20000.0f;
    };
    EXPECT_NEAR(rate(), 0.4949f, 0.015f);
    Business().reduceChanceObtacle = 20;
    EXPECT_NEAR(rate(), 0.3939f, 0.015f);
    event->chances = 100;
    EXPECT_NEAR(rate(), 0.798f, 0.015f);
    Business().reduceChanceObtacle = 100;
    EXPECT_EQ(rate(), 0);
    Business().reduceChanceObtacle = 0;
    EXPECT_EQ(rate(), 1);
}

// Rolls and picks come from the nuisances' own stream, so that a nuisance leaves the rest of the game's draws as they
// were; the runaway's availability, tested every frame, draws nothing at all.
TEST_F(EventCore, EventsDrawNothingFromTheGamesRandomStream) {
    StartGame({.seats = 1});
    const auto event = Obstacle("chances: 50");
    SeatDiner();
    EventCustomerKabur& runaway = *Events().GetEvent<EventCustomerKabur>();
    // Returns the first draw after the act from a freshly seeded stream. Had the act drawn from
    // it, this would be a later number of the sequence, and over so wide a range hardly the same
    // one.
    const auto drawsAfter = [](const std::function<void()>& act) {
        Random::Seed(7);
        act();
        return Random::Int(0, 1 << 30);
    };
    const int untouched = drawsAfter([] {});
    EXPECT_EQ(drawsAfter([&] {
                  for (int i = 0; i < 10; ++i) event->RollChances();
              }),
              untouched);
    // The inner checks matter: a runaway that found no diner could give up early and draw nothing,
    // which would prove little.
    EXPECT_EQ(drawsAfter([&] { EXPECT_TRUE(runaway.IsEventAvailable()); }), untouched);
    EXPECT_EQ(drawsAfter([&] { EXPECT_TRUE(runaway.SetCustomerAsObstacle()); }), untouched);
}

TEST_F(EventCore, ATimedEventFiresWhenItsCountdownRunsOutAndOnlyWhileIdle) {
    StartGame();
    const auto timed = Obstacle("timeInterval: 3, chances: 100");
    const auto never = Build<TestingEventObstacle>("TestingEventObstacle: {eventID: never, chances: 0}");
    const auto locked = Build<TestingEventObstacle>("TestingEventObstacle: {eventID: locked, unlockedRank: 5}");
    Step(2);
    ASSERT_EQ(Events().GetEvent("test-obstacle"), timed);
    StepSeconds(2.5f);
    EXPECT_EQ(timed->State, EventState::Inacative);
    StepSeconds(1);
    EXPECT_EQ(timed->State, EventState::Active);
    EXPECT_EQ(timed->CurrentTriggerTimer(), 3);  // started again, and idle no longer
    StepSeconds(4);
    EXPECT_EQ(timed->CurrentTriggerTimer(), 3);

    // A chance of nothing, or a rank not reached, holds the countdown where it is.
    EXPECT_EQ(never->State, EventState::Inacative);
    // Some 7.5 seconds have passed, so a running countdown would stand near 2.5.
    EXPECT_EQ(never->CurrentTriggerTimer(), 10);
    EXPECT_EQ(locked->CurrentTriggerTimer(), 10);
}

TEST_F(EventCore, PeacefulModeAndTheProtectionSilenceTheEvents) {
    StartGame();
    const auto timed = Obstacle("timeInterval: 2, chances: 100");
    Events().EnablePeacefulMode(true);
    StepSeconds(3);
    EXPECT_EQ(timed->State, EventState::Inacative);
    Events().EnablePeacefulMode(false);

    Events().DisableAllEventForTheDay(1);
    StepSeconds(3);
    EXPECT_EQ(timed->State, EventState::Inacative);
    PassNight();
    EXPECT_FALSE(Events().IsDisableForTheDay());
    StepSeconds(2.5f);
    EXPECT_EQ(timed->State, EventState::Active);
}

TEST_F(EventCore, DayEventsCountOnlyIdleDaysAndConditionEventsAreCheckedEveryFiveSeconds) {
    StartGame();
    const auto daily = Obstacle("triggerType: DayInterval, dayInterval: 2, chances: 100");
    const auto condition =
        Build<TestingEventObstacle>("TestingEventObstacle: {eventID: condition, triggerType: Condition, chances: 100}");
    Step(2);
    PassNight();
    EXPECT_EQ(daily->CurrentDayCounter(), 1);
    EXPECT_EQ(daily->State, EventState::Inacative);
    // The second idle day reaches the interval of 2, so the event fires and its counter starts
    // from 0.
    PassNight();
    EXPECT_EQ(daily->State, EventState::Active);
    EXPECT_EQ(daily->CurrentDayCounter(), 0);
    PassNight();
    EXPECT_EQ(daily->CurrentDayCounter(), 0);  // not idle, so the day is not counted

    StepSeconds(5.5f);
    EXPECT_EQ(condition->State, EventState::Inacative);
    condition->canBeTriggered = true;
    StepSeconds(5.5f);
    EXPECT_EQ(condition->State, EventState::Active);
    EXPECT_TRUE(Events().IsEventCurrentlyActive("condition"));
    // Two more checks go by after the finish and it stays idle, although the test has not cleared
    // canBeTriggered itself.
    condition->EventFinish();
    StepSeconds(10.5f);
    EXPECT_EQ(condition->State, EventState::Inacative);
}

// A destroyed event is passed over everywhere, and an unknown id is never active.
TEST_F(EventCore, LookupsAndPassesSkipDestroyedEvents) {
    StartGame();
    const auto gone = Obstacle("triggerType: Condition, canBeTriggered: true, chances: 100");
    gone->InitializeEvent();
    ASSERT_TRUE(Events().IsEventCurrentlyActive("test-obstacle"));
    Destroy(gone->Object());
    Step(2);
    EXPECT_FALSE(Events().GetEvent("test-obstacle"));
    EXPECT_FALSE(Events().GetEvent<TestingEventObstacle>());
    EXPECT_FALSE(Events().IsEventCurrentlyActive("test-obstacle"));
    EXPECT_FALSE(Events().IsEventCurrentlyActive("no-such-event"));
    // Nothing is expected of these calls but that they get past the destroyed event; the night and
    // the seconds after it run the daily and the condition passes too.
    Events().FinishAllEvent();
    Events().ClearEvent("test-obstacle");
    PassNight();
    StepSeconds(5.5f);
}

TEST_F(EventCore, PeacefulModeOfTheSettingsHoldsAfterALoad) {
    StartGame({.prepare = [](OfflineDataManager& save) { save.peacefulMode = true; }});
    EXPECT_TRUE(Events().PeacefulMode);
    EXPECT_TRUE(Events().IsManagerActive);
    SaveAndRestart();
    EXPECT_TRUE(Events().PeacefulMode);
}

TEST_F(EventCore, TheRunTimeValuesGoBackToTheirEvents) {
    StartGame();
    const auto daily = Obstacle("triggerType: DayInterval, dayInterval: 4");
    PassNight();
    daily->EventStart();
    const std::vector<GameEventData> data = Events().SaveEventData();
    // The live values are wiped after the save, so the checks below can pass only through the
    // saved data.
    daily->EventCleared();
    daily->LoadEventData(0, 0);
    Events().LoadEventData(data);
    EXPECT_EQ(daily->State, EventState::Ongoing);
    EXPECT_EQ(daily->CurrentDayCounter(), 1);
    EXPECT_EQ(daily->CurrentTriggerTimer(), 10);
}

}  // namespace
}  // namespace pundo
