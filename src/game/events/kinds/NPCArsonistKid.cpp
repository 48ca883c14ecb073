#include "game/events/kinds/NPCArsonistKid.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/RigidBody.h"
#include "game/business_day/BusinessStatTypeEnum.h"
#include "game/combat/EnemyHealthDisplay.h"
#include "game/customers/dine_in/CustomerPundo.h"
#include "game/customers/presentation/NPCAnimatorControllerScript.h"
#include "game/events/kinds/EventArsonistKid.h"
#include "game/framework/audio/AudioManager.h"
#include "game/player/PlayerScript.h"
#include "game/progression/Ledger.h"
#include "game/progression/rank/BusinessTierSystem.h"
#include "game/ui/animation/RagdollController.h"

namespace pundo {

namespace {
constexpr float kFallForce = 10;
constexpr float kFallImpulse = 100;
constexpr float kEffectLife = 3;  // seconds
constexpr int kTorchingAnim = 0;
}  // namespace

void NPCArsonistKid::Describe(Type<NPCArsonistKid>& type) {
    using Self = NPCArsonistKid;
    type.Base<NPCEventBaseClass>();
    type.Field("maxHealth", &Self::maxHealth);
    type.Field("healthDisplay", &Self::healthDisplay);
    type.Field("ragdollController", &Self::ragdollController);
    type.Field("ragdollHips", &Self::ragdollHips);
    type.Field("deathEffectTemplate", &Self::deathEffectTemplate);
    type.Field("despawnAudioSource", &Self::despawnAudioSource);
    type.Field("torchObject", &Self::torchObject);
    type.Field("OnEventStarted", &Self::OnEventStarted);
    type.Field("OnEventFinished", &Self::OnEventFinished);
    type.Field("currentState", &Self::currentState);
}

void NPCArsonistKid::InitFSM() {
    if (!_fsm.States.empty()) return;
    using enum NPCState;
    _fsm.Initialize(this,
                    {{WalkToTarget, &NPCArsonistKid::WalkToTargetEnter, &NPCArsonistKid::WalkToTargetUpdate},
                     {Action, &NPCArsonistKid::ActionEnter, &NPCArsonistKid::ActionUpdate, &NPCArsonistKid::ActionExit},
                     {WalkToDespawn, &NPCArsonistKid::WalkToDespawnEnter, &NPCArsonistKid::WalkToDespawnUpdate},
                     {Dead, &NPCArsonistKid::DeadEnter, &NPCArsonistKid::DeadUpdate}});
}

void NPCArsonistKid::SpawnNPC(Ref<SceneObject> spawnPos, Ref<SceneObject> destination, Ref<EventArsonistKid> manager,
                              Ref<CustomerPundo> customer) {
    _manager = manager;
    _spawnPoint = spawnPos;
    _targetPoint = destination;
    _targetCustomer = customer;
    TeleportToPos(spawnPos);
    if (const auto player = PlayerScript::Existing()) playerTransform = player->Body();
    currentHealth = maxHealth;
    if (!healthDisplay) healthDisplay = GetInChildren<EnemyHealthDisplay>(Search::WithInactive);
    if (healthDisplay) {
        healthDisplay->SetHP(static_cast<float>(maxHealth));
        healthDisplay->HideHealth(true);
    }
    Init();
    _fsm.ChangeState(NPCState::WalkToTarget);
}

void NPCArsonistKid::OnFrame() {
    if (_fsm.States.empty()) return;
    _fsm.Update();
    currentState = EnumName(_fsm.currentstate);
}

bool NPCArsonistKid::IsTargetEating() const {
    return _targetCustomer && _targetCustomer->IsCustomerEating();
}

void NPCArsonistKid::WalkToTargetEnter() {
    SetDestinationToTarget(_targetPoint, true, false, 0);
}

void NPCArsonistKid::WalkToTargetUpdate() {
    if (!IsTargetEating()) return _fsm.ChangeState(NPCState::WalkToDespawn);
    if (DistanceTo(*_targetPoint) > kReachDistance) return;
    StopMoving(false);
    _fsm.ChangeState(NPCState::Action);
}

void NPCArsonistKid::ActionEnter() {
    if (!IsTargetEating()) return _fsm.ChangeState(NPCState::WalkToDespawn);
    RotateToFaceDirection(_targetPoint);
    OnEventStarted.Raise();
    _torchCountdown = TORCHING_DUR;
    if (_anim) _anim->SetInteracting(true, false, kTorchingAnim);
    if (torchObject) torchObject->SetActive(true);
}

void NPCArsonistKid::ActionUpdate() {
    if (!IsTargetEating()) return _fsm.ChangeState(NPCState::WalkToDespawn);
    if ((_torchCountdown -= Time::Delta()) > 0) return;
    if (_manager && _targetCustomer) _targetCustomer->TriggerArsonistKidEvent(std::floor(_manager->heatValue));
    _fsm.ChangeState(NPCState::WalkToDespawn);
}

void NPCArsonistKid::ActionExit() {
    if (_anim) _anim->SetInteracting(false, false, kTorchingAnim);
    if (torchObject) torchObject->SetActive(false);
}

void NPCArsonistKid::WalkToDespawnEnter() {
    SetDestinationToTarget(_spawnPoint, true, true, 0);
}

void NPCArsonistKid::WalkToDespawnUpdate() {
    if (FlatDistanceTo(*_spawnPoint) >= DIST_TO_TARGET) return;
    SnapToPosition(_spawnPoint);
    StopMoving(false);
    OnEventFinished.Raise();
    Despawn();
}

bool NPCArsonistKid::Punched(bool is1HitPunch) {
    if (_hasBeenPunched || !_isPunchable) return false;
    _is1HitPunch = is1HitPunch;
    OnPunched(playerTransform, maxHealth);
    return true;
}

void NPCArsonistKid::OnPunched(Ref<SceneObject> punchPosition, int damage) {
    if (_hasBeenPunched || !_isPunchable || !punchPosition) return;
    _hitPos = punchPosition;
    currentHealth -= damage;
    if (currentHealth > 0) {
        AudioManager::Instance()->PlaySFXAtPoint("Hit Enemy", Position());
        if (healthDisplay) {
            healthDisplay->DisplayHealth();
            healthDisplay->UpdateHealthUI(static_cast<float>(currentHealth));
        }
        return;
    }
    _hasBeenPunched = true;
    Ledger::AddRankXP(static_cast<float>(BusinessTierSystem::Instance()->xp_obstacleArsonist));
    Ledger::AddStat(BusinessStatTypeEnum::ArsonistKid);
    _fsm.ChangeState(NPCState::Dead);
}

void NPCArsonistKid::DeadEnter() {
    if (healthDisplay) healthDisplay->HideHealth(true);
    StopMoving(false);
    _isPunchable = false;
    if (_anim && _anim->animController) {
        _anim->animController->Pose();
        _anim->animController->SetEnabled(false);
    }
    if (ragdollController) {
        ragdollController->SetRagdoll(true, Object(), kFallForce);
        const Vec3 away = _hitPos ? Flat(Position() - _hitPos->Position()) : Vec3{0};
        if (Length(away) > 0.00001f && ragdollController->BodyRigid()) {
            ragdollController->BodyRigid()->AddForce(Normalized(away) * kFallImpulse, Push::Impulse);
        }
    }
    _removalCountdown = 0;
}

void NPCArsonistKid::DeadUpdate() {
    if ((_removalCountdown += Time::Delta()) < kRemovalDelay) return;
    const Vec3 body = (ragdollHips ? ragdollHips->Position() : Position()) + Vec3(0, 1, 0);
    if (deathEffectTemplate) Destroy(Instantiate(deathEffectTemplate, body, kNoRotation), kEffectLife);
    if (despawnAudioSource) {
        // It outlives the kid long enough to be heard.
        despawnAudioSource->Object()->SetParent({});
        despawnAudioSource->Object()->SetPosition(body);
        despawnAudioSource->Play();
        Destroy(despawnAudioSource->Object(), kEffectLife);
    }
    OnEventFinished.Raise();
    Despawn();
}

void NPCArsonistKid::Despawn() {
    _fsm.States.clear();
    SetActive(false);
    Destroy(Object());
}

}  // namespace pundo
