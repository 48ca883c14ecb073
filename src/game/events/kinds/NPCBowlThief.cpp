/*
 * Drives a thief who walks to the cart, switches off its bowl, shows one on himself and then
 * circles a list of points until something ends him. Initialized must run first, since it fills
 * the route, resets the flags and enters the first state. Blows come in through OnHit and Hitted,
 * and the one that fells him leads to Death, which schedules Despawn after a delay. The hasStole
 * flag links the two halves: it is set at the cart and decides whether a bowl drops when he falls.
 */
#include "game/events/kinds/NPCBowlThief.h"

#include "engine/animation/Animator.h"
#include "engine/navigation/NavAgent.h"
#include "game/combat/EnemyHealthDisplay.h"
#include "game/combat/EnemyTargetInteractable.h"
#include "game/customers/presentation/NPCAnimatorControllerScript.h"
#include "game/events/warnings/PermanentNotifyManager.h"
#include "game/framework/audio/AudioManager.h"
#include "game/items/definitions/BuildItem.h"
#include "game/kitchen/orders/PundoSystem.h"
#include "game/kitchen/station/PundoAssemblingSystem.h"
#include "game/player/PlayerScript.h"
#include "game/progression/Ledger.h"
#include "game/progression/rank/BusinessTierSystem.h"
#include "game/save/records/BusinessStatTypeEnum.h"
#include "game/ui/animation/RagdollController.h"

namespace pundo {

void NPCBowlThief::Describe(Type<NPCBowlThief>& type) {
    using Self = NPCBowlThief;
    type.Base<BatonThief>();
    type.Field("maxHealth", &Self::maxHealth);
    type.Field("healthDisplay", &Self::healthDisplay);
    type.Field("bowlItem", &Self::bowlItem).Required();
    type.Field("bowlPosition", &Self::bowlPosition);
    type.Field("ragdollController", &Self::ragdollController);
    type.Field("ragDollForce", &Self::ragDollForce);
    type.Field("despawnDelay", &Self::despawnDelay);
    type.Field("deathParticle", &Self::deathParticle);
    type.Field("particlePosition", &Self::particlePosition);
    type.Field("sfxJalan", &Self::sfxJalan);
    type.Field("currentState", &Self::currentState);
    type.Field("toolTarget", &Self::toolTarget);
    type.Operation("OnHit", &Self::OnHit);
}

void NPCBowlThief::InitFSM() {
    if (!thiefState.States.empty()) return;
    using enum ThiefState;
    thiefState.Initialize(this, {{toGerobak, &NPCBowlThief::ToGerobakEnter, &NPCBowlThief::ToGerobakUpdate},
                                 {RunToPosition, &NPCBowlThief::RunToPositionEnter, &NPCBowlThief::RunToPositionUpdate},
                                 {Despawn}});
}

void NPCBowlThief::Initialized(Ref<SceneObject> gerobak, std::vector<Ref<SceneObject>> running) {
    // Without a kitchen this stays as it was, and ToGerobakUpdate tests it before use.
    if (const auto kitchen = PundoSystem::Existing()) _assemblingSystem = kitchen->assemblingSystem;
    Init();
    gerobakPosition = gerobak;
    runningPositions = std::move(running);
    // Empty points are dropped once here, because the running code dereferences the current point
    // without testing it.
    std::erase_if(runningPositions, [](const Ref<SceneObject>& point) { return !point; });
    hasStole = false;
    isDead = false;
    runPosIndex = 0;
    currentHealth = maxHealth;
    if (healthDisplay) {
        healthDisplay->SetHP(maxHealth);
        healthDisplay->HideHealth(true);
    }
    if (sfxJalan) sfxJalan->SetActive(true);
    if (bowlPosition) bowlPosition->SetActive(false);
    // Entered last, as ToGerobakEnter needs gerobakPosition and the flags must already be reset.
    thiefState.ChangeState(ThiefState::toGerobak);
}

void NPCBowlThief::OnFrame() {
    if (!thiefState.StateInitialized) return;
    thiefState.Update();
    currentState = EnumName(thiefState.currentstate);
}

void NPCBowlThief::ToGerobakEnter() {
    SetDestinationToTarget(gerobakPosition, false, true, 0);
}

void NPCBowlThief::ToGerobakUpdate() {
    // Until he is within kReach nothing below runs. The state change at the end then makes the
    // theft happen once.
    if (!gerobakPosition || DistanceTo(*gerobakPosition) >= kReach) return;
    Log::Info("BowlThief Mencuri Bowl");
    if (_assemblingSystem) _assemblingSystem->EnableBowl(false);
    if (bowlPosition) bowlPosition->SetActive(true);
    AudioManager::Instance()->PlaySFXAtPoint("Thief Steal", Position());
    hasStole = true;
    if (sfxJalan) sfxJalan->SetActive(false);
    thiefState.ChangeState(ThiefState::RunToPosition);
}

void NPCBowlThief::RunToPositionEnter() {
    // With no points to run to he is given no destination, and the update returns early too.
    if (runningPositions.empty()) return;
    SetDestinationToTarget(runningPositions[runPosIndex], true, false, 0);
}

// The loop has no end: he runs it until he is brought down or the day is over.
void NPCBowlThief::RunToPositionUpdate() {
    if (runningPositions.empty() || DistanceTo(*runningPositions[runPosIndex]) >= kReach) return;
    // The index wraps round. With three points it goes 0, 1, 2, and then 3 % 3 brings it back to
    // 0. The empty test above also keeps this from dividing by zero.
    runPosIndex = (runPosIndex + 1) % Count(runningPositions);
    // The state does not change between points, so RunToPositionEnter is not there to set the next
    // destination.
    SetDestinationToTarget(runningPositions[runPosIndex], true, false, 0);
}

void NPCBowlThief::OnHit(int damage) {
    Hitted(Striker(toolTarget), damage);
}

void NPCBowlThief::Hitted(Ref<SceneObject> attacker, int damage) {
    // A blow without a known attacker does nothing, and neither does one landing on the body
    // during the delay before it is removed.
    if (isDead || !attacker) return;
    if (!TakeBlow(healthDisplay, currentHealth, damage)) return;
    Death(attacker);
    // A thief felled on the way to the cart has taken nothing and drops nothing. Otherwise the
    // bowl appears kBowlDropHeight above him, in place of the one hidden below.
    if (hasStole && bowlItem && bowlItem->Prefab()) {
        Instantiate(bowlItem->Prefab(), Position() + Vec3(0, kBowlDropHeight, 0), kNoRotation);
    }
    if (bowlPosition) bowlPosition->SetActive(false);
}

void NPCBowlThief::Death(Ref<SceneObject> attacker) {
    // Set before anything else, so that Hitted turns away further blows and the rewards below are
    // given once.
    isDead = true;
    TellEventEnded(PermanentNotifID::BowlThief, EventEnding::SeenOff);
    if (healthDisplay) healthDisplay->Object()->SetActive(false);
    // This state has no handlers, so he stops chasing points while the body lies there. It is
    // separate from the Despawn method, which runs later through the delay.
    thiefState.ChangeState(ThiefState::Despawn);
    FallLimp(ragdollController, attacker, ragDollForce);
    Ledger::AddRankXP(static_cast<float>(BusinessTierSystem::Instance()->xp_obstacleBowlThief));
    Ledger::AddStat(BusinessStatTypeEnum::BowlThief);
    Delay(despawnDelay, &NPCBowlThief::Despawn);
}

void NPCBowlThief::Despawn() {
    LeaveInAPuff(onDespawn, PermanentNotifID::BowlThief, deathParticle, particlePosition, kParticleLife);
    Destroy(Object());
}

void NPCBowlThief::ForceDestroy() {
    // Emptying the list first means its callbacks are not run for this removal. No ending is
    // reported, no reward is given and no effect is left.
    onDespawn.clear();
    Destroy(Object());
}

}  // namespace pundo
