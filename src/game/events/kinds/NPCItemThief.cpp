/*
 * Sends a thief to a target point, where a detection collider gathers items that may be stolen,
 * and has him pick one, walk to it and carry it back to his spawn point. Initialized starts the
 * walk. The choice is made either when enough items are gathered or when a delayed call comes due,
 * and both end in SetStealItem. If the item vanishes or he gets no nearer to it, he picks another
 * or leaves with nothing. Seats and tables need extra steps, since diners may be using them. A
 * fatal blow puts the stolen item back into the world before he dies.
 */
#include "game/events/kinds/NPCItemThief.h"

#include "engine/animation/Animator.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "game/combat/EnemyHealthDisplay.h"
#include "game/combat/EnemyTargetInteractable.h"
#include "game/customers/dine_in/CustomerPundo.h"
#include "game/customers/dining/RestoSeat.h"
#include "game/customers/dining/RestoTable.h"
#include "game/customers/presentation/NPCAnimatorControllerScript.h"
#include "game/events/core/EventDice.h"
#include "game/events/warnings/PermanentNotifyManager.h"
#include "game/framework/audio/AudioManager.h"
#include "game/items/world/PickablesScript.h"
#include "game/items/world/PlacedObjectStorage.h"
#include "game/player/PlayerScript.h"
#include "game/player/hands/PickupPlaceScript.h"
#include "game/progression/Ledger.h"
#include "game/progression/rank/BusinessTierSystem.h"
#include "game/save/records/BusinessStatTypeEnum.h"
#include "game/ui/animation/RagdollController.h"

namespace pundo {

void NPCItemThief::Describe(Type<NPCItemThief>& type) {
    using Self = NPCItemThief;
    type.Base<BatonThief>();
    type.Field("maxHealth", &Self::maxHealth);
    type.Field("healthDisplay", &Self::healthDisplay);
    type.Field("toolTarget", &Self::toolTarget);
    type.Field("maxItemCheckBeforeSteal", &Self::maxItemCheckBeforeSteal);
    type.Field("itemPosition", &Self::itemPosition).Required();
    type.Field("detectCollider", &Self::detectCollider).Required();
    type.Field("deathParticle", &Self::deathParticle);
    type.Field("particlePosition", &Self::particlePosition);
    type.Field("ragdollController", &Self::ragdollController);
    type.Field("ragdollForce", &Self::ragdollForce);
    type.Field("despawnDelay", &Self::despawnDelay);
    type.Field("sfxJalan", &Self::sfxJalan);
    type.Field("_currentState", &Self::_currentState);
    type.Operation("TriggerDetection", &Self::TriggerDetection);
    type.Operation("OnHit", &Self::OnHit);
}

void NPCItemThief::OnFirstFrame() {
    currentHealth = maxHealth;
}

void NPCItemThief::InitFSM() {
    if (!thiefState.States.empty()) return;
    using enum ItemThiefState;
    // Both ways home share ToSpawnUpdate and differ in how they set off, while Despawn has no
    // handlers and leaves him idle.
    thiefState.Initialize(this, {{WalkToTarget, &NPCItemThief::WalkToTargetEnter, &NPCItemThief::WalkToTargetUpdate},
                                 {WalkToItem, &NPCItemThief::WalkToItemEnter, &NPCItemThief::WalkToItemUpdate},
                                 {RunToSpawn, &NPCItemThief::RunToSpawnEnter, &NPCItemThief::ToSpawnUpdate},
                                 {WalkToSpawn, &NPCItemThief::WalkToSpawnEnter, &NPCItemThief::ToSpawnUpdate},
                                 {Despawn}});
}

void NPCItemThief::Initialized(Ref<SceneObject> target, Ref<SceneObject> spawn) {
    currentHealth = maxHealth;
    if (healthDisplay) {
        healthDisplay->SetHP(maxHealth);
        healthDisplay->HideHealth(true);
    }
    Init();
    if (sfxJalan) sfxJalan->SetActive(true);
    targetPosition = target;
    spawnPosition = spawn;
    _targetPoint = target;
    _spawnPoint = spawn;
    // Kept off until he reaches the target, so that items he merely passes on the way are not
    // gathered.
    if (detectCollider) detectCollider->SetActive(false);
    thiefState.ChangeState(ItemThiefState::WalkToTarget);
}

void NPCItemThief::OnFrame() {
    if (!thiefState.StateInitialized) return;
    thiefState.Update();
    _currentState = EnumName(thiefState.currentstate);
}

void NPCItemThief::WalkToTargetEnter() {
    SetDestinationToTarget(targetPosition, false, true, 0);
}

// Arrival is tested every frame until the state changes, so that several choices may be on their way.
void NPCItemThief::WalkToTargetUpdate() {
    if (!targetPosition || DistanceTo(*targetPosition) > kReach) return;
    if (detectCollider) detectCollider->SetActive(true);
    // Makes the choice even when too few items are found to reach the limit in TriggerDetection.
    Delay(kChoiceDelay, &NPCItemThief::ScheduledStealItem);
}

void NPCItemThief::ScheduledStealItem() {
    // Calls that come due after the theft or his death are dropped. Neither flag is set while he
    // is still walking to an item, so a late call then draws again from the list.
    if (hasStole || isDead) return;
    SetStealItem();
}

void NPCItemThief::TriggerDetection(Ref<Collider> other) {
    // Once an item is chosen the list takes no more.
    if (selectedPickable || !other) return;
    const Ref<PickablesScript> item = other->Object()->Get<PickablesScript>();
    // An item with several colliders can be reported more than once. The Contains test counts it a
    // single time towards the limit.
    if (!item || item->cantBeStolen || Contains(itemPickables, item)) return;
    itemPickables.push_back(item);
    // With a limit of 3, the third distinct item triggers the choice at once, without waiting for
    // the delay.
    if (static_cast<float>(Count(itemPickables)) >= maxItemCheckBeforeSteal) SetStealItem();
}

void NPCItemThief::SetStealItem() {
    // Items may have been destroyed since they were gathered, so empty references go before the
    // list is tested and drawn from.
    std::erase_if(itemPickables, [](const Ref<PickablesScript>& item) { return !item; });
    if (itemPickables.empty()) return thiefState.ChangeState(ItemThiefState::WalkToSpawn);  // empty-handed
    selectedPickable = EventDice::Pick(itemPickables);
    thiefState.ChangeState(ItemThiefState::WalkToItem);
}

void NPCItemThief::WalkToItemEnter() {
    // Has to come before the distance is taken, because the item is dereferenced there.
    if (!IsSelectedItemThere()) return thiefState.ChangeState(ItemThiefState::WalkToSpawn);
    // The starting distance is the first best value, which WalkToItemUpdate then measures progress
    // against.
    _nearestToItem = DistanceTo(*selectedPickable->Object());
    _sinceNearer = 0;
    SetDestinationToTarget(selectedPickable->Object(), false, true, 0);
}

bool NPCItemThief::IsSelectedItemThere() const {
    // An object marked for destruction or switched off still has a valid reference, so the null
    // test alone would let it through.
    if (!selectedPickable || selectedPickable->Object()->IsDoomed() || !selectedPickable->Object()->IsActive()) {
        return false;
    }
    const auto player = PlayerScript::Existing();
    const Ref<SceneObject> hands = player ? player->Object() : Ref<SceneObject>{};
    // Anything below the player's object in the hierarchy counts as held. If there is no player,
    // nobody can be holding it.
    return !hands || !selectedPickable->Object()->IsWithin(*hands);
}

void NPCItemThief::WalkToItemUpdate() {
    // Taken away, bagged or in the player's hands by the time he gets there: he leaves with nothing.
    if (!IsSelectedItemThere()) {
        selectedPickable = nullptr;
        return thiefState.ChangeState(ItemThiefState::WalkToSpawn);
    }
    const float distance = DistanceTo(*selectedPickable->Object());
    if (distance <= kReach) return Steal();
    // Progress is measured against the best distance so far and not against the last frame. If
    // kNearerBy were 0.1 and the best 3.0, then 2.95 would leave the timer running and 2.85 would
    // reset it. Slow but steady steps still add up to progress, while jittering on the spot does
    // not.
    if (distance < _nearestToItem - kNearerBy) {
        _nearestToItem = distance;
        _sinceNearer = 0;
    } else if ((_sinceNearer += Time::Delta()) >= kGiveUpAfter) {
        GiveUpOnItem();
    }
}

void NPCItemThief::GiveUpOnItem() {
    // The item must leave the list before the new choice, or it could be drawn again. Each failure
    // shortens the list, and an empty one sends him home.
    std::erase(itemPickables, selectedPickable);
    selectedPickable = nullptr;
    SetStealItem();
}

void NPCItemThief::Steal() {
    // Set first, so that choices still pending in ScheduledStealItem are turned away from now on.
    hasStole = true;
    const Ref<SceneObject> item = selectedPickable->Object();
    // The parent comes first because the position and rotation that follow are relative to it.
    // Zero then puts the item exactly at itemPosition.
    item->SetParent(itemPosition);
    item->SetLocalPosition(Vec3(0));
    item->SetLocalRotation(kNoRotation);
    // A kinematic body follows its parent instead of falling out of his hands.
    if (const auto body = item->Get<RigidBody>()) body->SetKinematic(true);
    selectedPickable->SetIsPlaced(false);
    if (const auto seat = item->Get<RestoSeat>()) {
        _stealedRestoSeat = seat;
        // The diners are told while the seat still lists them, before it handles its own removal
        // below.
        for (const Ref<CustomerBaseClass>& customer : seat->GetOccupyingCustomer()) {
            if (auto* diner = dynamic_cast<CustomerPundo*>(customer.Get())) diner->OnThiefTakeChair();
        }
        // Set ahead of OnFurniturePickedUp, so the seat is already marked as stolen when that
        // runs.
        seat->TakenByThief = true;
        seat->OnFurniturePickedUp();
    } else if (const auto table = item->Get<RestoTable>()) {
        _stealedRestoTable = table;
        table->OnFurniturePickedUp();
    }
    AudioManager::Instance()->PlaySFXAtPoint("Thief Steal", Position());
    if (sfxJalan) sfxJalan->SetActive(false);
    thiefState.ChangeState(ItemThiefState::RunToSpawn);
    if (detectCollider) detectCollider->SetActive(false);
}

void NPCItemThief::RunToSpawnEnter() {
    SetDestinationToTarget(spawnPosition, true, false, 0);
}

void NPCItemThief::WalkToSpawnEnter() {
    // If he leaves empty-handed, Steal has not run and the detector may still be on from the
    // target point.
    if (detectCollider) detectCollider->SetActive(false);
    SetDestinationToTarget(spawnPosition, false, false, 0);
}

void NPCItemThief::ToSpawnUpdate() {
    if (!spawnPosition || DistanceTo(*spawnPosition) > kExitReach) return;
    // The same arrival serves both outcomes, and hasStole tells them apart: DidHarm with an item,
    // Gone without.
    TellEventEnded(PermanentNotifID::ItemThief, hasStole ? EventEnding::DidHarm : EventEnding::Gone);
    // Diners whose chair he carried off are told while the seat still exists, as Despawn destroys
    // him with the item attached.
    if (selectedPickable && _stealedRestoSeat) {
        for (const Ref<CustomerBaseClass>& customer : _stealedRestoSeat->GetOccupyingCustomer()) {
            if (auto* diner = dynamic_cast<CustomerPundo*>(customer.Get())) diner->OnThiefDespawned();
        }
    }
    Despawn();
}

void NPCItemThief::OnHit(int damage) {
    GetDamaged(Striker(toolTarget), damage);
}

void NPCItemThief::GetDamaged(Ref<SceneObject> attacker, int damage) {
    // Without an attacker there is no direction for the fall in Death, so the blow is ignored, as
    // is one on a thief already dead.
    if (isDead || !attacker) return;
    if (!TakeBlow(healthDisplay, currentHealth, damage)) return;
    // All of this comes before Death, which schedules his removal. An item still parented to him
    // would be destroyed along with him.
    if (hasStole && selectedPickable) {
        // It falls where he does, and lies there unplaced until the player sees to it.
        const Ref<SceneObject> item = selectedPickable->Object();
        if (const auto body = item->Get<RigidBody>()) body->SetKinematic(false);
        item->SetParent(PlacedObjectStorage::ObjectParent());
        if (_stealedRestoSeat) {
            // The mark is cleared and the occupants are told where the chair now lies before
            // ResetSeat runs, since the loop needs the seat's list of customers.
            _stealedRestoSeat->TakenByThief = false;
            for (const Ref<CustomerBaseClass>& customer : _stealedRestoSeat->GetOccupyingCustomer()) {
                if (auto* diner = dynamic_cast<CustomerPundo*>(customer.Get()))
                    diner->OnReleaseFromSeatThief(Position());
            }
            _stealedRestoSeat->ResetSeat();
        }
        selectedPickable = nullptr;
    }
    Death(attacker);
}

void NPCItemThief::Death(Ref<SceneObject> attacker) {
    // Blocks further blows and pending choices for the whole of despawnDelay, so the rewards below
    // are not given twice.
    isDead = true;
    TellEventEnded(PermanentNotifID::ItemThief, EventEnding::SeenOff);
    if (healthDisplay) healthDisplay->Object()->SetActive(false);
    // Takes him out of the walking states, so that ToSpawnUpdate cannot report a second ending
    // from his body.
    thiefState.ChangeState(ItemThiefState::Despawn);
    if (detectCollider) detectCollider->SetActive(false);
    FallLimp(ragdollController, attacker, ragdollForce);
    Ledger::AddRankXP(static_cast<float>(BusinessTierSystem::Instance()->xp_obstacleItemThief));
    Ledger::AddStat(BusinessStatTypeEnum::ItemThief);
    Delay(despawnDelay, &NPCItemThief::Despawn);
}

// An item still in his hands goes with him.
void NPCItemThief::Despawn() {
    LeaveInAPuff(onDespawn, PermanentNotifID::ItemThief, deathParticle, particlePosition, kParticleLife);
    thiefState.States.clear();
    // OnFrame tests this flag and not the table, so clearing the states alone would not stop the
    // updates.
    thiefState.StateInitialized = false;
    Destroy(Object());
}

}  // namespace pundo
