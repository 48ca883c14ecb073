#include "game/customers/dine_in/CustomerPundo.h"
#include "game/events/aura/PengusirLalat.h"
#include "game/events/core/GameEventManager.h"
#include "game/events/kinds/EventLalat.h"
#include "game/events/kinds/NPCLalat.h"
#include "game/events/warnings/PermanentNotifyManager.h"
#include "game/items/world/PlacedObjectStorage.h"
#include "game/progression/rank/BusinessTierSystem.h"
#include "game/ui/tips/OneTimePopUpTypeEnum.h"
#include "support/game/DayTest.h"

namespace pundo {
namespace {

class Flies : public DayTest {
protected:
    static EventLalat& Event() { return *GameEventManager::Existing()->GetEvent<EventLalat>(); }

    void StartStall(bool open = true) {
        StartGame({.rank = 2, .seats = 2, .open = open, .tipsRead = {OneTimePopUpTypeEnum::Lalat}});
        Event().spawnDelay = 0;
    }
    static bool Warned() {
        return PermanentNotifyManager::Existing()->IsNotifyCurrentlyShowing(PermanentNotifID::Lalat);
    }

    Ref<NPCLalat> LatchedFlies() {
        Ref<NPCLalat> flies;
        EXPECT_TRUE(WaitUntil([&] { return (flies = Event().CurrentLatcher()) && flies->IsLatching(); }, 40));
        return flies;
    }
};

// A roll only arms the flies; the next diner to eat sets them off, and they settle on one who is about. A diner who
// still has them on when the meal ends complains, though the flies have long gone; and the warning stands till night.
TEST_F(Flies, ComeWithTheNextMealAndSpoilIt) {
    StartStall();
    const Diner diner = SeatDiner();
    Event().ExecuteEvent();
    EXPECT_EQ(Event().State, EventState::Active);
    Step(5);
    EXPECT_FALSE(Event().CurrentLatcher()) << "nothing comes before a meal";
    EXPECT_FALSE(Warned());

    Serve(diner);
    WaitFor(diner, State::Eat);
    EXPECT_EQ(Event().State, EventState::Ongoing);
    EXPECT_TRUE(Warned());
    const Ref<NPCLalat> flies = LatchedFlies();
    ASSERT_TRUE(flies);
    EXPECT_EQ(flies->TargetCustomer(), diner);
    EXPECT_TRUE(diner->HasLatchesOn);

    ASSERT_TRUE(WaitUntil([&] { return !flies; }, 15)) << "their time on the diner runs out";
    EXPECT_TRUE(Contains(notices, "event-end-did-harm"));
    EXPECT_TRUE(diner->HasLatchesOn);
    EXPECT_TRUE(Warned());
    EXPECT_EQ(Event().State, EventState::Ongoing);
    ASSERT_TRUE(WaitUntil([&] { return !diner->IsCustomerEating(); }, 90));
    EXPECT_EQ(diner->GetRecentComplaint(), CustomerComplaint::AnnoyedByFly);

    PassNight();
    EXPECT_FALSE(Warned());
    EXPECT_EQ(Event().State, EventState::Inacative);
}

// Switched on beside a diner with flies, the repeller catches them at once: the rank grows, the diner is free of
// them and the warning goes. It uses up its time only while it is on.
TEST_F(Flies, TheRepellerCatchesThemAndSpendsItsTime) {
    StartStall();
    const Diner diner = SeatDiner();
    Event().ExecuteEvent();
    Serve(diner);
    WaitFor(diner, State::Eat);
    const Ref<NPCLalat> flies = LatchedFlies();
    ASSERT_TRUE(flies);

    const Ref<PengusirLalat> repeller = Place("fly-repeller", diner->Position() + Vec3(1, 0, 0))->Get<PengusirLalat>();
    Step(3);
    const float full = repeller->CurrentDuration();
    EXPECT_EQ(full, repeller->duration);
    StepSeconds(1);
    EXPECT_EQ(repeller->CurrentDuration(), full) << "it keeps its time while off";
    EXPECT_TRUE(flies) << "and catches nothing";

    const float xp = BusinessTierSystem::Existing()->SaveCurrTierXP();
    repeller->ToggleActive();
    Step(3);
    EXPECT_FALSE(flies);
    EXPECT_FALSE(diner->HasLatchesOn);
    EXPECT_FALSE(Warned());
    EXPECT_EQ(Event().State, EventState::Inacative);
    EXPECT_GT(BusinessTierSystem::Existing()->SaveCurrTierXP(), xp);
    StepSeconds(1);
    EXPECT_LT(repeller->CurrentDuration(), full);
}

// A diner who leaves takes the event with them; with nobody about when the flies are due, none come.
TEST_F(Flies, GoWithTheirDinerAndNeverComeToNobody) {
    StartStall();
    const Diner diner = SeatDiner();
    Event().ExecuteEvent();
    Serve(diner);
    WaitFor(diner, State::Eat);
    ASSERT_TRUE(LatchedFlies());
    diner->Despawn();
    Step(2);
    EXPECT_FALSE(Event().CurrentLatcher());
    EXPECT_FALSE(Warned());
    EXPECT_EQ(Event().State, EventState::Inacative);

    Event().EventStart();
    Step(2);
    EXPECT_EQ(Count(Scenes::FindAll<NPCLalat>()), 0);
    EXPECT_EQ(Event().State, EventState::Inacative);
    EXPECT_FALSE(Warned());

    // Flies still to come when the event is cleared do not come: they would settle on a diner with the event over and
    // its warning gone.
    const Diner other = SeatDiner();
    Event().spawnDelay = 3;
    Event().EventStart();
    ASSERT_TRUE(Warned());
    Event().ResetEvent();
    StepSeconds(4);
    EXPECT_EQ(Count(Scenes::FindAll<NPCLalat>()), 0);
    EXPECT_FALSE(other->HasLatchesOn);
    EXPECT_EQ(Event().State, EventState::Inacative);
    EXPECT_FALSE(Warned());
}

// The switch and the time left travel in the item's text, and a placed repeller keeps them through a restart.
TEST_F(Flies, TheRepellersSwitchAndTimeSurviveARestart) {
    StartStall(false);
    const Ref<PengusirLalat> spent = Place("fly-repeller", {0, 0, 12})->Get<PengusirLalat>();
    spent->SetItemProperties("True|0");
    Step(2);
    EXPECT_FALSE(spent) << "on with no time left, it is gone at once";

    const Ref<PengusirLalat> off = Place("fly-repeller", {-2, 0, 12})->Get<PengusirLalat>();
    off->SetItemProperties("False|42.5");
    off->SetItemProperties("garbled");
    Step(2);
    EXPECT_FALSE(off->IsOn());
    EXPECT_EQ(off->CurrentDuration(), 42.5f);
    EXPECT_EQ(off->GetItemProperties(), "False|42.5");
    off->ToggleActive();
    Step(1);
    const float left = off->CurrentDuration();

    SaveAndRestart();
    ASSERT_TRUE(WaitUntil([] { return !Scenes::FindAll<PengusirLalat>().empty(); }, 10));
    Step(2);
    const std::vector<Ref<PengusirLalat>> back = Scenes::FindAll<PengusirLalat>();
    ASSERT_EQ(back.size(), 1u);
    EXPECT_TRUE(back[0]->IsOn());
    EXPECT_NEAR(back[0]->CurrentDuration(), left, 0.5f);
}

}  // namespace
}  // namespace pundo
