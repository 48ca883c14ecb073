/*
 * Plays the item thief event from his arrival to his end: brought down with his loot, away with
 * it, robbed of his goal, and giving up on it. StartGame sets up the stall, SendThief runs the
 * event and hands back the thief, and OnlyTheSeat settles what he goes for; then the game is
 * stepped while his state, the seat, the diner and the warning are read. A thief must be about
 * before he can be shown a seat. The Refs held here turn false once their objects are gone, which
 * is how the tests see that someone has left.
 */
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "game/business_day/statistics/BusinessStatTrackingSystem.h"
#include "game/customers/dining/RestoSeat.h"
#include "game/customers/dining/RestoTable.h"
#include "game/events/core/GameEventManager.h"
#include "game/events/kinds/EventItemThief.h"
#include "game/events/kinds/NPCItemThief.h"
#include "game/events/warnings/PermanentNotifyManager.h"
#include "game/items/world/PickablesScript.h"
#include "game/player/PlayerScript.h"
#include "game/progression/rank/BusinessTierSystem.h"
#include "game/ui/tips/OneTimePopUpTypeEnum.h"
#include "support/game/DayTest.h"

namespace pundo {
namespace {

using ThiefState = NPCItemThief::ItemThiefState;

class ItemThief : public DayTest {
protected:
    static EventItemThief& Event() { return *GameEventManager::Existing()->GetEvent<EventItemThief>(); }
    static bool Warned() {
        return PermanentNotifyManager::Existing()->IsNotifyCurrentlyShowing(PermanentNotifID::ItemThief);
    }
    // A blow of 10 from the player's body; the first test relies on one leaving him alive and a
    // second bringing him down.
    static void Strike(const Ref<NPCItemThief>& thief) { thief->GetDamaged(PlayerScript::Existing()->Body(), 10); }

    void Start() { StartGame({.rank = 3, .seats = 1, .tipsRead = {OneTimePopUpTypeEnum::ThiefItem}}); }
    // With no spawn delay, two steps are enough for him to appear. The checks here do not stop a
    // test, so the Ref may come back empty, and callers that go on to use him had better assert it
    // first.
    Ref<NPCItemThief> SendThief() {
        Event().spawnDelay = 0;
        EXPECT_TRUE(Event().IsEventAvailable());
        Event().ExecuteEvent();
        Step(2);
        EXPECT_TRUE(Warned());
        EXPECT_EQ(Event().State, EventState::Ongoing);
        return Event().CurrentThief();
    }
    static Ref<PickablesScript> Pickable(const Ref<SceneObject>& object) { return object->Get<PickablesScript>(); }
    // The seat that the diner sits on, as the only thing he may take.
    static void OnlyTheSeat(const Ref<NPCItemThief>& thief, const Ref<RestoSeat>& seat) {
        // Detection makes the seat a candidate and SetStealItem then picks among the candidates,
        // so the order counts: picking first would find nothing and send him home.
        thief->TriggerDetection(seat->Object()->Get<Collider>());
        thief->SetStealItem();
    }
};

// He lifts a chair with a diner on it; two blows bring both down, the seat is free, and the warning goes when he does.
TEST_F(ItemThief, LiftsAChairWithItsDinerAndDropsBothWhenBroughtDown) {
    Start();
    const Diner diner = SeatDiner();
    const Ref<RestoSeat> seat = Furniture().seats.front();
    const Ref<NPCItemThief> thief = SendThief();
    ASSERT_TRUE(thief);
    Event().SpawnStockThief();
    EXPECT_EQ(Count(Scenes::FindAll<NPCItemThief>()), 1) << "one at a time";
    // The seat must start out in use, or the later check that it is free would pass without
    // proving anything.
    ASSERT_TRUE(seat->UseByCustomer());
    OnlyTheSeat(thief, seat);
    EXPECT_EQ(thief->SelectedItem(), Pickable(seat->Object()));
    ASSERT_TRUE(WaitUntil([&] { return thief->HasStolen(); }, 60));
    EXPECT_TRUE(seat->TakenByThief);
    EXPECT_EQ(thief->CurrentState(), ThiefState::RunToSpawn);
    EXPECT_TRUE(diner->Object()->IsWithin(*thief->Object())) << "the diner rides along";
    StepSeconds(1);
    EXPECT_EQ(thief->SelectedItem(), Pickable(seat->Object())) << "a late choice changes nothing";

    // Read before the first blow, so that the difference takes in whatever either blow earns;
    // together they must come to twice the thief's XP value.
    const float xp = BusinessTierSystem::Existing()->SaveCurrTierXP();
    Strike(thief);
    EXPECT_FALSE(thief->IsDead());
    Strike(thief);
    ASSERT_TRUE(thief->IsDead());
    EXPECT_EQ(BusinessTierSystem::Existing()->SaveCurrTierXP() - xp,
              2 * BusinessTierSystem::Existing()->xp_obstacleItemThief);
    EXPECT_EQ(BusinessStatTrackingSystem::Existing()->GetDailyStatValue(BusinessStatTypeEnum::ItemThief), 1);
    EXPECT_FALSE(seat->TakenByThief);
    EXPECT_FALSE(seat->UseByCustomer());
    EXPECT_FALSE(seat->Object()->IsWithin(*thief->Object())) << "the chair falls where he does";
    EXPECT_FALSE(Pickable(seat->Object())->IsPlaced());
    // He stays down for a while before he is removed: 3.5 seconds after the fall the warning must
    // still stand, and it may go only once he has.
    StepSeconds(3.5f);
    EXPECT_TRUE(Warned());
    ASSERT_TRUE(WaitUntil([&] { return !thief; }, 1));
    EXPECT_FALSE(Warned());
    EXPECT_TRUE(seat) << "the chair stays";
    EXPECT_EQ(Event().State, EventState::Inacative);
}

// One who gets out takes the chair and its diner with him for good.
TEST_F(ItemThief, AnEscapeTakesTheChairAndItsDinerAway) {
    Start();
    const Diner diner = SeatDiner();
    const Ref<RestoSeat> seat = Furniture().seats.front();
    const Ref<NPCItemThief> thief = SendThief();
    OnlyTheSeat(thief, seat);
    ASSERT_TRUE(WaitUntil([&] { return !thief; }, 90));
    EXPECT_FALSE(seat);
    // The seat must be gone as soon as the thief is, while the diner is allowed two more steps to
    // follow.
    Step(2);
    EXPECT_FALSE(diner);
    EXPECT_FALSE(Warned());
    EXPECT_EQ(Event().State, EventState::Inacative);
}

// What he is going for, bagged or taken up first, leaves him empty-handed; with nothing about him he leaves too.
TEST_F(ItemThief, AnItemGoneBeforeHeGetsThereLeavesHimEmptyHanded) {
    Start();
    const Ref<NPCItemThief> thief = SendThief();
    StepSeconds(4);  // on his way in
    const Ref<RestoSeat> seat = Furniture().seats.front();
    OnlyTheSeat(thief, seat);
    ASSERT_EQ(thief->CurrentState(), ThiefState::WalkToItem);
    Destroy(seat->Object());
    // Two steps let him notice the loss. He must still be there afterwards, walking out rather
    // than vanishing on the spot.
    Step(2);
    ASSERT_TRUE(thief);
    EXPECT_EQ(thief->CurrentState(), ThiefState::WalkToSpawn);
    EXPECT_FALSE(thief->HasStolen());
    ASSERT_TRUE(WaitUntil([&] { return !thief; }, 90));
    // Leaving by himself does not count; the day's figure rises when he is brought down, as in the
    // first test.
    EXPECT_EQ(BusinessStatTrackingSystem::Existing()->GetDailyStatValue(BusinessStatTypeEnum::ItemThief), 0);

    Event().ExecuteEvent();
    Step(2);
    const Ref<NPCItemThief> second = Event().CurrentThief();
    ASSERT_TRUE(second);
    // Nothing has been shown to this one, and the only seat was destroyed above, so he chooses
    // from an empty list.
    second->SetStealItem();
    EXPECT_EQ(second->CurrentState(), ThiefState::WalkToSpawn) << "nothing to take";
}

// A chair lifted out of his reach holds him only a while: he gives it up and leaves with nothing, or takes another.
TEST_F(ItemThief, AnItemOutOfReachIsGivenUp) {
    StartGame({.rank = 3, .seats = 2, .tipsRead = {OneTimePopUpTypeEnum::ThiefItem}});
    const Ref<NPCItemThief> thief = SendThief();
    StepSeconds(4);  // on his way in
    const Ref<RestoSeat> seat = Furniture().seats.front();
    // A kinematic body is not pulled down by gravity; otherwise the chair would drop back within
    // his reach and the test would show nothing.
    if (const auto body = seat->Object()->Get<RigidBody>()) body->SetKinematic(true);
    seat->Object()->SetPosition(seat->Object()->Position() + Vec3(0, 3, 0));
    OnlyTheSeat(thief, seat);
    ASSERT_EQ(thief->CurrentState(), ThiefState::WalkToItem);
    // Half the limit keeps this check well clear of the moment he gives up.
    StepSeconds(NPCItemThief::kGiveUpAfter / 2);
    EXPECT_EQ(thief->CurrentState(), ThiefState::WalkToItem) << "not before he has tried a while";
    // The wait also ends if he disappears, so that his state is not read through an empty Ref; the
    // assertion after it tells the two outcomes apart.
    ASSERT_TRUE(WaitUntil([&] { return !thief || thief->CurrentState() != ThiefState::WalkToItem; }, 60))
        << "he hangs under the chair";
    ASSERT_TRUE(thief);
    EXPECT_EQ(thief->CurrentState(), ThiefState::WalkToSpawn);
    EXPECT_FALSE(thief->HasStolen());
    EXPECT_FALSE(thief->SelectedItem());
    ASSERT_TRUE(WaitUntil([&] { return !thief; }, 90));
    EXPECT_TRUE(seat) << "the chair stays";
    EXPECT_EQ(Event().State, EventState::Inacative);

    // With a second thing about him, he goes for that one instead.
    Event().ExecuteEvent();
    Step(2);
    const Ref<NPCItemThief> second = Event().CurrentThief();
    ASSERT_TRUE(second);
    StepSeconds(4);
    // The front seat still hangs where it was lifted to, and the back one stands untouched.
    ASSERT_EQ(Count(Furniture().seats), 2);
    const Ref<RestoSeat> other = Furniture().seats.back();
    second->TriggerDetection(seat->Object()->Get<Collider>());
    second->TriggerDetection(other->Object()->Get<Collider>());
    ASSERT_EQ(Count(second->Candidates()), 2);
    second->SetStealItem();
    // The test does not fix which chair he tries first. Should it be the hanging one, the wait has
    // to cover his giving up and a second walk, hence the longer limit.
    ASSERT_TRUE(WaitUntil([&] { return !second || second->HasStolen(); }, 90)) << "he hangs under the chair";
    ASSERT_TRUE(second) << "he gave up on the chair within reach as well";
    EXPECT_EQ(second->SelectedItem(), Pickable(other->Object()));
    EXPECT_TRUE(seat);
}

}  // namespace
}  // namespace pundo
