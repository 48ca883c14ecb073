#include "game/events/core/GameEventManager.h"
#include "game/events/kinds/EventCustomerKabur.h"
#include "game/events/warnings/PermanentNotifyManager.h"
#include "support/game/DayTest.h"

namespace pundo {
namespace {

class RunawayCustomer : public DayTest {
protected:
    static EventCustomerKabur& Event() { return *GameEventManager::Existing()->GetEvent<EventCustomerKabur>(); }
    void Start() {
        StartGame({.seats = 1});
        Step(2);
    }
    static bool Warned() {
        return PermanentNotifyManager::Existing()->IsNotifyCurrentlyShowing(PermanentNotifID::CustomerNotPay);
    }
};

// A diner marked while it waits still eats, then runs off; until it is gone nobody else is marked.
TEST_F(RunawayCustomer, AMarkedDinerEatsRunsOffAndFreesTheEventWhenGone) {
    Start();
    EXPECT_FALSE(Event().IsEventAvailable()) << "nobody is in the store";
    const Diner diner = SeatDiner();
    ASSERT_TRUE(Event().IsEventAvailable());
    Event().ExecuteEvent();
    EXPECT_TRUE(diner->IsNotPaying);
    EXPECT_TRUE(Event().HasEventCustomer());
    EXPECT_FALSE(Event().IsEventAvailable());
    EXPECT_EQ(Event().State, EventState::Inacative);

    Serve(diner);
    WaitFor(diner, State::Eat);
    ASSERT_TRUE(WaitUntil([&] { return Warned(); }, 60));
    EXPECT_EQ(notices.back(), "notif-customer-gabayar");
    ASSERT_TRUE(WaitUntil([&] { return !diner; }, 60));
    EXPECT_FALSE(Warned());
    EXPECT_FALSE(Event().HasEventCustomer());
    EXPECT_TRUE(Contains(notices, "event-end-did-harm")) << "the player is told that it got away";
}

// Caught before it has finished eating, it pays, and the warning that never stood stays down.
TEST_F(RunawayCustomer, ACaughtDinerPays) {
    Start();
    const Diner diner = SeatDiner();
    Event().ExecuteEvent();
    const float before = Money();
    EXPECT_TRUE(diner->Punched(false));
    EXPECT_GT(Money(), before);
    EXPECT_FALSE(Event().HasEventCustomer());
    EXPECT_FALSE(Warned());
    EXPECT_FALSE(Contains(notices, "event-end-did-harm")) << "nor told of an end";
}

// Failures to mark count on from one execution to the next; one whose attempts all fail ends back at 0.
TEST_F(RunawayCustomer, FailedMarksCarryOverWithinTheirBound) {
    Start();
    Event().affectedCustomer = {};
    Event()._failToGetCustomerCount = 7;
    Event().ExecuteEvent();
    EXPECT_EQ(Event()._failToGetCustomerCount, 0);
    PassNight();
    EXPECT_FALSE(Event().HasEventCustomer());
}

}  // namespace
}  // namespace pundo
