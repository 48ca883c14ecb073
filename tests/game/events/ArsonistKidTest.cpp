#include "game/business_day/statistics/BusinessStatTrackingSystem.h"
#include "game/events/core/GameEventManager.h"
#include "game/events/kinds/EventArsonistKid.h"
#include "game/events/kinds/NPCArsonistKid.h"
#include "game/events/warnings/PermanentNotifyManager.h"
#include "game/progression/rank/BusinessTierSystem.h"
#include "game/ui/tips/OneTimePopUpTypeEnum.h"
#include "support/game/DayTest.h"

namespace pundo {
namespace {

class ArsonistKid : public DayTest {
protected:
    static EventArsonistKid& Event() { return *GameEventManager::Existing()->GetEvent<EventArsonistKid>(); }

    // With the kid's tip read, which would otherwise hold the game.
    void StartStall() {
        StartGame({.seats = 1, .tipsRead = {OneTimePopUpTypeEnum::ArsonistKid}});
        Step(2);
        Event().spawnDelay = 0;
    }
    static bool Warned() {
        return PermanentNotifyManager::Existing()->IsNotifyCurrentlyShowing(PermanentNotifID::ArsonistKid);
    }

    Diner EatingDiner() {
        const Diner diner = SeatDiner();
        Serve(diner);
        WaitFor(diner, State::Eat);
        return diner;
    }
};

TEST_F(ArsonistKid, TorchesAnEatingDinersBowlAndRunsOff) {
    StartStall();
    const Diner diner = EatingDiner();
    Event().ExecuteEvent();
    Step(2);
    const Ref<NPCArsonistKid> kid = Event().CurrentKid();
    ASSERT_TRUE(kid);
    EXPECT_TRUE(Warned());
    EXPECT_EQ(Event().State, EventState::Ongoing);
    ASSERT_TRUE(WaitUntil([&] { return kid->CurrentState() == NPCArsonistKid::NPCState::Action; }, 30));
    EXPECT_EQ(notices.back(), "notif-arsonistKid");
    ASSERT_TRUE(WaitUntil([&] { return diner->CurrentState() == State::WaitForHotBowl; }, 6));
    ASSERT_TRUE(WaitUntil([&] { return !kid; }, 30));
    EXPECT_FALSE(Warned());
    EXPECT_EQ(Event().State, EventState::Inacative);
}

// One punch knocks him down, once: a second is refused, and the grant and the count come once.
TEST_F(ArsonistKid, OnePunchEndsHimAndCountsOnce) {
    StartStall();
    EatingDiner();
    Event().ExecuteEvent();
    Step(2);
    const Ref<NPCArsonistKid> kid = Event().CurrentKid();
    const float xp = BusinessTierSystem::Existing()->SaveCurrTierXP();
    EXPECT_TRUE(kid->Punched(false));
    EXPECT_FALSE(kid->Punched(false));
    EXPECT_EQ(kid->CurrentState(), NPCArsonistKid::NPCState::Dead);
    const float granted = BusinessTierSystem::Existing()->SaveCurrTierXP() - xp;
    EXPECT_GT(granted, 0);
    EXPECT_EQ(BusinessStatTrackingSystem::Existing()->GetDailyStatValue(BusinessStatTypeEnum::ArsonistKid), 1);
    EXPECT_FALSE(kid->Punched(false));
    ASSERT_TRUE(WaitUntil([&] { return !kid; }, 6));
    EXPECT_EQ(BusinessTierSystem::Existing()->SaveCurrTierXP() - xp, granted);
    EXPECT_FALSE(Warned());
}

// While one is on his way, a second roll brings nobody; and the change of day takes away one still about.
TEST_F(ArsonistKid, OnlyOneComesAtATimeAndTheNightTakesHimAway) {
    StartStall();
    EatingDiner();
    Event().spawnDelay = 2;
    Event().ExecuteEvent();
    Event().ExecuteEvent();
    StepSeconds(1);
    Event().ExecuteEvent();
    StepSeconds(1.5f);
    EXPECT_EQ(Count(Scenes::FindAll<NPCArsonistKid>()), 1);

    const Ref<NPCArsonistKid> kid = Event().CurrentKid();
    PassNight();
    EXPECT_FALSE(kid);
    EXPECT_FALSE(Warned());
    EXPECT_EQ(Event().State, EventState::Inacative);
}

// With nobody eating, nobody comes, and the event waits for the next day.
TEST_F(ArsonistKid, WithNobodyEatingTheEventWaitsForTheNextDay) {
    StartStall();
    Event().ExecuteEvent();
    Step(2);
    EXPECT_FALSE(Event().CurrentKid());
    EXPECT_EQ(Event().State, EventState::Ongoing);
    PassNight();
    EXPECT_EQ(Event().State, EventState::Inacative);
}

}  // namespace
}  // namespace pundo
