/*
 * Drives one NPC from its target point, through a timed theft, to its escape point. Initialize
 * sets the first destination; OnFrame then measures the distance left and starts the theft on
 * arrival, and the delayed ExecuteTheft has the event take the money and turns the NPC to flight.
 * The flags _hasStolen, _isEscaping and _isExpelled carry the state between these calls. It ends
 * through CompleteEscape or GetExpelled, and both finish the event.
 */
#include "game/events/kinds/NPCTuyul.h"

#include "engine/navigation/NavAgent.h"
#include "game/customers/presentation/NPCAnimatorControllerScript.h"
#include "game/events/kinds/EventTuyul.h"
#include "game/events/warnings/PermanentNotifyManager.h"
#include "game/framework/audio/AudioManager.h"
#include "game/progression/Ledger.h"
#include "game/progression/rank/BusinessTierSystem.h"
#include "game/save/records/BusinessStatTypeEnum.h"

namespace pundo {

namespace {
constexpr float kEffectLife = 1;  // seconds
constexpr float kEffectHeight = 1;
}  // namespace

void NPCTuyul::Describe(Type<NPCTuyul>& type) {
    using Self = NPCTuyul;
    type.Base<NPCEventBaseClass>();
    type.Field("disappearVFX", &Self::disappearVFX);
    type.Field("stealSFX", &Self::stealSFX).Names("sound");
    type.Field("stealAnimDuration", &Self::stealAnimDuration);
    type.Operation("GetExpelled", &Self::GetExpelled);
    type.Operation("StartEscape", &Self::StartEscape);
}

void NPCTuyul::Initialize(Ref<SceneObject> targetPoint, Ref<SceneObject> escapePoint, Ref<EventTuyul> event) {
    _targetPoint = targetPoint;
    _escapePoint = escapePoint;
    _manager = event;
    Init();
    SetDestinationToTarget(_targetPoint, false, false, 0);
}

bool NPCTuyul::IsWithin(float slack) const {
    // While a path is still pending it counts as not there, so the distance is read only
    // afterwards. With a stopping distance of 0.5, a slack of 0.1 accepts 0.6 or less.
    return !_nmAgent->IsPathPending() && _nmAgent->RemainingDistance() <= _nmAgent->stoppingDistance + slack;
}

void NPCTuyul::OnFrame() {
    if (_isExpelled || !_nmAgent || !_nmAgent->IsEnabled()) return;
    // One that runs, even before the till, runs home.
    if (_isEscaping) {
        if (IsWithin(kEscapeSlack)) CompleteEscape();
        return;
    }
    if (_hasStolen || !IsWithin(kArrivalSlack)) return;
    SnapToPosition(_targetPoint);
    StartStealRoutine();
}

void NPCTuyul::StartStealRoutine() {
    // Set before the delay starts, so that OnFrame does not begin a second theft while the first
    // one plays.
    _hasStolen = true;
    StopMoving(false, true);
    if (_anim) _anim->SetInteracting(true);
    if (!stealSFX.empty()) AudioManager::Instance()->PlaySFXAtPoint(stealSFX, Position());
    Delay(stealAnimDuration, &NPCTuyul::ExecuteTheft);
}

// One driven out during the theft takes nothing.
void NPCTuyul::ExecuteTheft() {
    if (_isExpelled) return;
    if (_anim) _anim->SetInteracting(false);
    if (_manager) _manager->StealMoney();
    StartEscape();
}

void NPCTuyul::StartEscape() {
    _isEscaping = true;
    SetDestinationToTarget(_escapePoint, true, true, 0);
}

// The money goes with it.
void NPCTuyul::CompleteEscape() {
    _isEscaping = false;
    // An escape begun before the theft ends as Gone, since nothing was taken.
    TellEventEnded(PermanentNotifID::Tuyul, _hasStolen ? EventEnding::DidHarm : EventEnding::Gone);
    if (_manager) _manager->EventFinish();
    SetActive(false);
}

void NPCTuyul::GetExpelled() {
    // The exchange returns the old flag: the first call reads false and goes on, a later one reads
    // true and leaves. The flag also halts OnFrame and a theft still waiting on its delay.
    if (std::exchange(_isExpelled, true)) return;
    StopMoving(false, true);
    PlayDisappearVFX();
    // Read before EventFinish, so that the money falls where the NPC stood when it was expelled.
    const Vec3 at = Position();
    if (_manager) _manager->EventFinish();
    if (_isEscaping && _manager) _manager->SpawnMoney(at);
    Ledger::AddRankXP(static_cast<float>(BusinessTierSystem::Instance()->xp_obstacleTuyul));
    Ledger::AddStat(BusinessStatTypeEnum::Tuyul);
    // Told last, once it is gone and counted.
    TellEventEnded(PermanentNotifID::Tuyul, EventEnding::SeenOff);
}

void NPCTuyul::PlayDisappearVFX() {
    if (!disappearVFX) return;
    Destroy(Instantiate(disappearVFX, Position() + Vec3(0, kEffectHeight, 0), kNoRotation), kEffectLife);
}

}  // namespace pundo
