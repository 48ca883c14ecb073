/*
 * Drives one visit from arrival to either a finished scare or an expulsion. Initialize sends her
 * to the target point, OnFrame watches the agent until she gets there and then starts the scare,
 * and a delayed call completes it. GetExpelled can cut in before that. Two flags keep these paths
 * apart: _isScaring stops the arrival check from starting a second scare, and _isExpelled turns
 * the pending completion into a no-op.
 */
#include "game/events/kinds/NPCKuntilanak.h"

#include "engine/navigation/NavAgent.h"
#include "game/customers/presentation/NPCAnimatorControllerScript.h"
#include "game/events/kinds/EventKuntilanak.h"
#include "game/events/warnings/PermanentNotifyManager.h"
#include "game/framework/audio/AudioManager.h"
#include "game/progression/Ledger.h"
#include "game/progression/rank/BusinessTierSystem.h"
#include "game/save/records/BusinessStatTypeEnum.h"

namespace pundo {

namespace {
constexpr float kEffectLife = 1;  // seconds
}  // namespace

void NPCKuntilanak::Describe(Type<NPCKuntilanak>& type) {
    using Self = NPCKuntilanak;
    type.Base<NPCEventBaseClass>();
    type.Field("disappearVFX", &Self::disappearVFX);
    type.Field("vfxOffsetY", &Self::vfxOffsetY);
    type.Field("scareSFX", &Self::scareSFX).Names("sound");
    type.Operation("GetExpelled", &Self::GetExpelled);
}

void NPCKuntilanak::Initialize(Ref<SceneObject> targetPoint, Ref<EventKuntilanak> event) {
    _manager = event;
    _targetPoint = targetPoint;
    Init();
    SetDestinationToTarget(_targetPoint, false, false, 0);
}

void NPCKuntilanak::OnFrame() {
    // While the path is still being worked out the remaining distance says nothing about arrival,
    // so she is not judged to be there yet.
    if (_isExpelled || _isScaring || !_nmAgent || !_nmAgent->IsEnabled() || _nmAgent->IsPathPending()) return;
    if (_nmAgent->RemainingDistance() > _nmAgent->stoppingDistance + kArrivalSlack) return;
    SnapToPosition(_targetPoint);
    StartScareRoutine();
}

void NPCKuntilanak::StartScareRoutine() {
    _isScaring = true;
    StopMoving(false, true);
    if (_anim) _anim->SetAngry(true);
    if (!scareSFX.empty()) AudioManager::Instance()->PlaySFXAtPoint(scareSFX, Position());
    Delay(kScareDelay, &NPCKuntilanak::CompleteScare);
}

// A scare that comes to its end earns nothing. One driven out meanwhile scares nobody.
void NPCKuntilanak::CompleteScare() {
    if (_isExpelled) return;
    if (_manager) _manager->OnKuntiScareComplete();
    PlayDisappearVFX();
    SetActive(false);
}

void NPCKuntilanak::GetExpelled() {
    // The flag is set and its old value tested in one step, so a second call returns here and the
    // experience and the statistic are counted once.
    if (std::exchange(_isExpelled, true)) return;
    StopMoving(false, true);
    PlayDisappearVFX();
    if (_manager) _manager->EventFinish();
    Ledger::AddRankXP(static_cast<float>(BusinessTierSystem::Instance()->xp_obstacleKunti));
    Ledger::AddStat(BusinessStatTypeEnum::Kunti);
    // Told last, once she is gone and counted.
    TellEventEnded(PermanentNotifID::Kunti, EventEnding::SeenOff);
}

void NPCKuntilanak::PlayDisappearVFX() {
    if (!disappearVFX) return;
    Destroy(Instantiate(disappearVFX, Position() + Vec3(0, vfxOffsetY, 0), kNoRotation), kEffectLife);
}

}  // namespace pundo
