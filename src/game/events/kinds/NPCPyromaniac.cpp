#include "game/events/kinds/NPCPyromaniac.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/RigidBody.h"
#include "game/business_day/BusinessStatTypeEnum.h"
#include "game/combat/EnemyHealthDisplay.h"
#include "game/customers/presentation/NPCAnimatorControllerScript.h"
#include "game/events/kinds/EventPyromaniac.h"
#include "game/events/kinds/HotItemPyromaniacInteract.h"
#include "game/framework/audio/AudioManager.h"
#include "game/kitchen/orders/PundoSystem.h"
#include "game/player/PlayerScript.h"
#include "game/progression/Ledger.h"
#include "game/progression/rank/BusinessTierSystem.h"
#include "game/ui/animation/RagdollController.h"

namespace pundo {

namespace {
constexpr float kFallForce = 10;
constexpr float kFallImpulse = 100;
constexpr float kEffectLife = 3;  // seconds
constexpr int kLightingAnim = 1;  // handling things
}  // namespace

void NPCPyromaniac::Describe(Type<NPCPyromaniac>& type) {
    using Self = NPCPyromaniac;
    type.Base<NPCEventBaseClass>();
    type.Field("maxHealth", &Self::maxHealth);
    type.Field("seatOffset", &Self::seatOffset);
    type.Field("healthDisplay", &Self::healthDisplay);
    type.Field("ragdollController", &Self::ragdollController);
    type.Field("ragdollHips", &Self::ragdollHips);
    type.Field("deathEffectTemplate", &Self::deathEffectTemplate);
    type.Field("despawnAudioSource", &Self::despawnAudioSource);
    type.Field("lighterObject", &Self::lighterObject);
    type.Field("OnEventFinished", &Self::OnEventFinished);
    type.Field("OnEventStarted", &Self::OnEventStarted);
    type.Field("currentState", &Self::currentState);
    type.Operation("ClearObstacle", &Self::ClearObstacle);
    type.Operation("RemoveNPC", &Self::RemoveNPC);
}

void NPCPyromaniac::InitFSM() {
    if (!_fsm.States.empty()) return;
    using enum NPCState;
    _fsm.Initialize(this,
                    {{WalkToTarget, &NPCPyromaniac::WalkToTargetEnter, &NPCPyromaniac::WalkToTargetUpdate},
                     {Action, &NPCPyromaniac::ActionEnter, &NPCPyromaniac::ActionUpdate, &NPCPyromaniac::ActionExit},
                     {WalkToDespawn, &NPCPyromaniac::WalkToDespawnEnter, &NPCPyromaniac::WalkToDespawnUpdate},
                     {Dead, &NPCPyromaniac::DeadEnter, &NPCPyromaniac::DeadUpdate}});
}

void NPCPyromaniac::SpawnNPC(Ref<SceneObject> spawnPos, Ref<SceneObject> destination, Ref<EventPyromaniac> manager,
                             Ref<PundoSystem> soup) {
    _manager = manager;
    _spawnPoint = spawnPos;
    _targetPoint = destination;
    targetPos = manager ? manager->ActionPos() : nullptr;
    _targetGerobak = soup;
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

void NPCPyromaniac::OnFrame() {
    if (_fsm.States.empty()) return;
    _fsm.Update();
    currentState = EnumName(_fsm.currentstate);
}

// Her place is before the cart, on the side it is worked from, on the floor the cart stands on.
void NPCPyromaniac::WalkToTargetEnter() {
    if (_targetPoint && targetPos) {
        targetPos->SetPosition(_targetPoint->Position() + Flat(_targetPoint->Forward()) * seatOffset);
    }
    SetDestinationToTarget(targetPos ? targetPos : _targetPoint, false, false, 0);
}

void NPCPyromaniac::WalkToTargetUpdate() {
    const Ref<SceneObject> place = targetPos ? targetPos : _targetPoint;
    if (!place || DistanceTo(*place) >= kReachDistance) return;
    SnapToPosition(place);
    StopMoving(false, true);
    _fsm.ChangeState(NPCState::Action);
}

void NPCPyromaniac::ActionEnter() {
    RotateToFaceDirection(_targetPoint);
    OnEventStarted.Raise();
    timer = kActionDuration;
    if (_anim) _anim->SetInteracting(true, false, kLightingAnim);
    if (lighterObject) lighterObject->SetActive(true);
}

void NPCPyromaniac::ActionUpdate() {
    if ((timer -= Time::Delta()) > 0) return;
    if (_manager && _targetPoint && _targetGerobak && _targetGerobak->hotItem) {
        _targetGerobak->hotItem->Initialize();
        _manager->IsActionComplete = true;
    }
    _fsm.ChangeState(NPCState::WalkToDespawn);
}

void NPCPyromaniac::ActionExit() {
    if (_anim) _anim->SetInteracting(false, false, kLightingAnim);
    if (lighterObject) lighterObject->SetActive(false);
}

void NPCPyromaniac::WalkToDespawnEnter() {
    SetDestinationToTarget(_spawnPoint, true, true, 0);
}

void NPCPyromaniac::WalkToDespawnUpdate() {
    if (!_spawnPoint || FlatDistanceTo(*_spawnPoint) >= DIST_TO_TARGET) return;
    SnapToPosition(_spawnPoint);
    StopMoving(false, true);
    OnEventFinished.Raise();
    Despawn();
}

bool NPCPyromaniac::Punched(bool is1HitPunch) {
    if (_hasBeenPunched || !_isPunchable) return false;
    _is1HitPunch = is1HitPunch;
    OnPunched(playerTransform, maxHealth);
    return true;
}

void NPCPyromaniac::OnPunched(Ref<SceneObject> punchPosition, int damage) {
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
    Ledger::AddRankXP(static_cast<float>(BusinessTierSystem::Instance()->xp_obstaclePyromaniac));
    Ledger::AddStat(BusinessStatTypeEnum::PyromaniacLady);
    _fsm.ChangeState(NPCState::Dead);
}

void NPCPyromaniac::OnPunchedStaff(Ref<SceneObject> punchPosition) {
    if (_hasBeenPunched || !_isPunchable) return;
    _hitPos = punchPosition;
    _hasBeenPunched = true;
    _fsm.ChangeState(NPCState::Dead);
}

void NPCPyromaniac::DeadEnter() {
    if (healthDisplay) healthDisplay->HideHealth(true);
    StopMoving(true, true);
    _isPunchable = false;
    if (_anim && _anim->animController) {
        _anim->animController->Pose();
        _anim->animController->SetEnabled(false);
    }
    if (ragdollController) {
        ragdollController->SetRagdoll(true, Object(), kFallForce);
        const Vec3 away = playerTransform ? Flat(Position() - playerTransform->Position()) : Vec3{0};
        if (Length(away) > 0.00001f && ragdollController->BodyRigid()) {
            ragdollController->BodyRigid()->AddForce(Normalized(away) * kFallImpulse, Push::Impulse);
        }
    }
    _timer = 0;
}

void NPCPyromaniac::DeadUpdate() {
    if ((_timer += Time::Delta()) < kRemovalDelay) return;
    if (deathEffectTemplate && ragdollHips) {
        const Vec3 body = ragdollHips->Position() + Vec3(0, 1, 0);
        Destroy(Instantiate(deathEffectTemplate, body, kNoRotation), kEffectLife);
        if (despawnAudioSource) {
            // It outlives her long enough to be heard.
            despawnAudioSource->Object()->SetParent({});
            despawnAudioSource->Object()->SetPosition(body);
            despawnAudioSource->Play();
            Destroy(despawnAudioSource->Object(), kEffectLife);
        }
    }
    Despawn();
    OnEventFinished.Raise();
}

void NPCPyromaniac::RemoveNPC() {
    _isPunchable = false;
    Despawn();
}

void NPCPyromaniac::Despawn() {
    _fsm.States.clear();
    SetActive(false);
    Destroy(Object());
}

}  // namespace pundo
