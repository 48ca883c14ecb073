#include "game/events/groups/EventBaseClass.h"
#include "game/events/groups/EventGroupManager.h"
#include "game/save/records/WorkingRecords.h"
#include "support/game/DayTest.h"

namespace pundo {
namespace {

class EventGroups : public DayTest {
protected:
    // Two events that share a group by day with weights of 40 and 20, and one whose group never counts down.
    Ref<EventGroupManager> Groups() {
        StartGame();
        const auto manager = Build<EventGroupManager>(
            "{name: Groups, EventGroupManager: {events: ["
            "{eventGroupID: street, activeCountdown: 5, eventsConfig: {timeAvailable: DayOnly, events: "
            "[{_event: ./Quarrel, chances: 40}, {_event: ./Parade, chances: 20}]}}, "
            "{eventGroupID: sky, activeCountdown: 5, eventsConfig: {timeAvailable: Undefined, events: "
            "[{_event: ./Eclipse, chances: 100}]}}]}, "
            "children: [{name: Quarrel, EventBaseClass: {eventID: quarrel}}, {name: Parade, EventBaseClass: {eventID: "
            "parade}}, {name: Eclipse, EventBaseClass: {eventID: eclipse}}]}");
        Step(2);
        return manager;
    }
    static Ref<EventBaseClass> Event(std::string_view name) { return Scenes::FindObject(name)->Get<EventBaseClass>(); }
};

// A group draws by weight: with weights summing to 60 a draw above 60 brings nothing.
TEST_F(EventGroups, ADrawFollowsTheWeightsAndLeavesRoomForNothing) {
    const auto manager = Groups();
    const EventGroup& street = manager->events[0];
    int quarrels = 0, parades = 0, none = 0;
    for (int i = 0; i < 6000; ++i) {
        const Ref<EventBaseClass> drawn = street.RollEvent();
        (drawn == Event("Quarrel") ? quarrels : drawn == Event("Parade") ? parades : none) += 1;
    }
    EXPECT_NEAR(quarrels / 6000.0f, 0.394f, 0.02f);  // a draw of 1 to 40 out of 1 to 100
    EXPECT_NEAR(parades / 6000.0f, 0.202f, 0.02f);
    EXPECT_NEAR(none / 6000.0f, 0.404f, 0.02f);
}

// The group counts down by day only, activates what it draws and waits until that is cleared; the other never counts.
TEST_F(EventGroups, AGroupWaitsForItsEventAndAnUndefinedOneNeverCounts) {
    const auto manager = Groups();
    EventGroup& street = manager->events[0];
    EventGroup& sky = manager->events[1];
    ASSERT_TRUE(manager->HasInitialised());
    StepSeconds(3);
    EXPECT_NEAR(street.timerCountdown, 2, 0.1f);
    EXPECT_EQ(sky.timerCountdown, 5);
    SetHour(20);
    StepSeconds(3);
    EXPECT_NEAR(street.timerCountdown, 2, 0.1f) << "a group of the day rests at night";
    SetHour(9);

    // Draw until something comes.
    for (int tries = 0; tries < 50 && !street.hasActiveEvent; ++tries) StepSeconds(5.1f);
    ASSERT_TRUE(street.hasActiveEvent);
    ASSERT_EQ(Count(manager->activeEvent), 1);
    const Ref<EventBaseClass> active = manager->activeEvent.front();
    EXPECT_TRUE(active->eventActive);
    EXPECT_EQ(street.timerCountdown, 5) << "restarted at the draw";
    StepSeconds(10);
    EXPECT_EQ(street.timerCountdown, 5) << "it waits";

    // The same event again is not activated twice, but the group's countdown restarts.
    street.timerCountdown = 0;
    manager->ExecuteEvent(active, {});
    manager->GetEventFromGroup(street);
    EXPECT_EQ(Count(manager->activeEvent), 1);
    EXPECT_EQ(street.timerCountdown, 5);

    manager->FinishAllEvent(EventAvailableTimeOfDayEnum::DayOnly);
    EXPECT_TRUE(active->eventComplete);
    EXPECT_EQ(Count(manager->activeEvent), 1) << "completed, still listed";
    manager->EventCleared(active->eventID);
    EXPECT_TRUE(manager->activeEvent.empty());
    EXPECT_FALSE(street.hasActiveEvent);
    StepSeconds(1);
    EXPECT_LT(street.timerCountdown, 5) << "counting again";
}

// Timers and ongoing events come back from their records; a saved string is an event's by its first field.
TEST_F(EventGroups, TimersAndOngoingEventsAreTakenBack) {
    const auto manager = Groups();
    manager->LoadEventGroup({{"sky", 1.5f}, {"nowhere", 3}});
    EXPECT_EQ(manager->events[1].timerCountdown, 1.5f);
    EXPECT_GT(manager->events[0].timerCountdown, 4.5f) << "not listed: left counting";

    const Ref<EventBaseClass> parade = Event("Parade");
    EXPECT_TRUE(parade->IsThisActiveEvent("parade|float|3"));
    EXPECT_TRUE(parade->IsThisActiveEvent("parade"));
    EXPECT_FALSE(parade->IsThisActiveEvent("parades|1"));
    EXPECT_FALSE(parade->IsThisActiveEvent(""));
    manager->LoadOngoingEvent(nullptr);
    EXPECT_TRUE(manager->activeEvent.empty());
    const std::vector<std::string> saved = {"quarrel|1", "parade|float|3"};
    manager->LoadOngoingEvent(&saved);
    EXPECT_EQ(Count(manager->activeEvent), 2);
    EXPECT_EQ(parade->loadedEventData, "parade|float|3");
    EXPECT_TRUE(parade->eventActive);
    EXPECT_FALSE(parade->GetNPCTemplate()) << "it brings nobody";
}

}  // namespace
}  // namespace pundo
