/*
 * Drives a cleaner that waits, walks to the nearest piece of trash, cleans it for a set time and
 * then takes the next piece or goes back. Work starts from CheckAll, which runs when trash
 * appears, when the current piece vanishes, on entering Idle and after a cleaning.
 * currTargetObject is the piece being dealt with, and a trash event can empty it in the middle of
 * a job, so the phases test it before use. A rest order waits until the piece in progress is done.
 */
#include "game/staff/kinds/CleanerStaff.h"

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Tween.h"
#include "game/business_day/BusinessManager.h"
#include "game/customers/presentation/NPCAnimatorControllerScript.h"
#include "game/events/litter/EventChanceSpawnTrash.h"
#include "game/framework/GameManager.h"
#include "game/player/tools/trash/TrashBagTargetInteract.h"
#include "game/progression/Ledger.h"

namespace pundo {
namespace {

// Null when there is no business manager or it has no spawner, so callers test the result before
// use.
Ref<EventChanceSpawnTrash> Spawner() {
    const auto business = BusinessManager::Existing();
    return business ? business->spawnTrashManager : nullptr;
}

// The component may sit on the object or on a child. The object's own comes first, and inactive
// children are searched too, so a hidden one is still found.
Ref<TrashBagTargetInteract> TrashOf(const SceneObject& object) {
    if (const auto own = object.Get<TrashBagTargetInteract>()) return own;
    return object.GetInChildren<TrashBagTargetInteract>(Search::WithInactive);
}

}  // namespace

void CleanerStaff::Describe(Type<CleanerStaff>& type) {
    using Self = CleanerStaff;
    type.Base<BusinessStaffBaseClass>();
    type.Field("ActiveDuringCleaning", &Self::ActiveDuringCleaning);
    type.Field("standbyPos", &Self::standbyPos).Required();
    type.Operation("CleaningTrashAnimEvent", &Self::CleaningTrashAnimEvent);
}

void CleanerStaff::OnEnable() {
    const auto business = BusinessManager::Existing();
    if (!business) return;
    business->OnBusinessOpenStatusChanged.Add(this, &CleanerStaff::GoAndStandbyAtPos);
    if (const auto spawner = Spawner()) {
        spawner->onTrashAdded.Add(this, &CleanerStaff::OnTrashAdded);
        spawner->onTrashRemoved.Add(this, &CleanerStaff::OnTrashRemoved);
    }
}

void CleanerStaff::OnDisable() {
    const auto business = BusinessManager::Existing();
    if (!business) return;
    business->OnBusinessOpenStatusChanged.Remove(this, &CleanerStaff::GoAndStandbyAtPos);
    if (const auto spawner = Spawner()) {
        spawner->onTrashAdded.RemoveOwner(this);
        spawner->onTrashRemoved.RemoveOwner(this);
    }
}

void CleanerStaff::OnFrame() {
    if (_fsm.StateInitialized) _fsm.Update();
}

bool CleanerStaff::IsOnShift() const {
    return BusinessManager::IsOpenNow();
}

void CleanerStaff::InitFSM() {
    BusinessStaffBaseClass::InitFSM();
    using Self = CleanerStaff;
    _fsm.Initialize(this, {
                              {Phase::Idle, &Self::IdleEnter},
                              {Phase::WalkToTarget, nullptr, &Self::WalkToTargetUpdate},
                              {Phase::Cleaning, &Self::CleaningEnter, &Self::CleaningUpdate, &Self::CleaningExit},
                              {Phase::WalkToIdle, &Self::WalkToIdleEnter, &Self::WalkToIdleUpdate},
                              {Phase::OffMap},
                              {Phase::Demo, &Self::DemoEnter, nullptr, &Self::DemoExit},
                              {Phase::StartShift, &Self::StartShiftEnter, &Self::StartShiftUpdate},
                              {Phase::Resting},
                              {Phase::WalkToRest, &Self::WalkToRestEnter, &Self::WalkToRestUpdate},
                          });
}

void CleanerStaff::Init() {
    BusinessStaffBaseClass::Init();
    PlaceAtSpot(_fsm, 0);
    // Trash may already be lying about when the cleaner is placed, and its added event is not
    // repeated, so a check is asked for here.
    WaitInitCheckAll();
}

void CleanerStaff::StartShift() {
    BusinessStaffBaseClass::StartShift();
    PlaceAtSpot(_fsm, 0);
}

void CleanerStaff::EndShift() {
    BusinessStaffBaseClass::EndShift();
    SendOffTheMap(_fsm);
    // Forgets the piece, so that a later removal of it is not taken for the loss of a current job.
    currTargetObject = nullptr;
}

// The cleaning time is not hurried by the standing bonus of the rest of the staff.
void CleanerStaff::RecalculateBasicUpgradeStat() {
    BusinessStaffBaseClass::RecalculateBasicUpgradeStat();
    if (const StaffBasicUpgradeContainer* level = GetCurrUpgrade()) {
        // A multiplier of 200 gives 3.5 / 2 = 1.75 seconds. Here a larger multiplier is quicker,
        // the reverse of the cashier's.
        cleanTrashDur = CLEAN_TRASH_DUR / (level->statValueMultiplier / 100);
    }
}

void CleanerStaff::LeaveDemo() {
    if (CurrentState() == Phase::Demo) _fsm.ChangeState(Phase::WalkToIdle);
}

void CleanerStaff::ToggleIsResting() {
    BusinessStaffBaseClass::ToggleIsResting();
    const Phase now = CurrentState();
    // Walking to trash and cleaning are left alone: the cleaner finishes the piece and returns to
    // Idle, where IdleEnter sends it to rest.
    if (isResting && (now == Phase::Idle || now == Phase::WalkToIdle)) {
        _fsm.ChangeState(Phase::WalkToRest);
    } else if (!isResting && (now == Phase::Resting || now == Phase::WalkToRest)) {
        _fsm.ChangeState(Phase::WalkToIdle);
    }
}

bool CleanerStaff::CheckAll() {
    if (!IsOnShift() || isResting) return false;
    return CheckTrash();
}

bool CleanerStaff::CheckTrash() {
    // A job is accepted only from Idle or WalkToIdle, so trash that appears during another job
    // cannot change the target.
    if (isResting || (CurrentState() != Phase::Idle && CurrentState() != Phase::WalkToIdle)) return false;
    const auto spawner = Spawner();
    if (!spawner) return false;
    Ref<SceneObject> nearest;
    float nearestDistance = 0;
    for (const Ref<SceneObject>& trash : spawner->objActiveList) {
        if (!trash) continue;
        const Vec3 d = trash->Position() - Position();
        // Height differences are multiplied by FLOOR_WEIGHT, so pieces on the cleaner's own level
        // come first. A piece 3 m away on the level scores 3, while one 1 m away but 0.1 m higher
        // scores the root of 1 + 100, about 10, and loses.
        const float distance = std::sqrt(d.x * d.x + (FLOOR_WEIGHT * d.y) * (FLOOR_WEIGHT * d.y) + d.z * d.z);
        if (!nearest || distance < nearestDistance) {
            nearest = trash;
            nearestDistance = distance;
        }
    }
    if (!nearest) return false;
    // The target is stored before the state changes, because WalkToTargetUpdate turns back as soon
    // as it finds none.
    currTargetObject = nearest;
    SetDestinationToTarget(nearest, false, false, 0);
    timerWalk = 0;
    _fsm.ChangeState(Phase::WalkToTarget);
    return true;
}

void CleanerStaff::GoAndStandbyAtPos(bool /*status*/) {
    // The status passed in is ignored in favour of the present one, so the closing event sends
    // nobody to the standby spot.
    if (isResting || !IsOnShift() || CurrentState() == Phase::Demo) return;
    _startShiftPos = standbyPos;
    _fsm.ChangeState(Phase::StartShift);
}

void CleanerStaff::OnTrashAdded(Ref<SceneObject> /*trash*/) {
    CheckAll();
}

void CleanerStaff::OnTrashRemoved(Ref<SceneObject> trash) {
    // Only the loss of the current piece matters. CheckAll takes no new job during a walk to trash
    // or a cleaning: WalkToTargetUpdate sees the empty target and turns back, and a cleaning runs
    // out its time before the next check.
    if (trash != currTargetObject) return;
    currTargetObject = nullptr;
    CheckAll();
}

void CleanerStaff::WaitInitCheckAll() {
    // The check may run later than this call. CheckAll tests the shift and rest itself, so what
    // counts is how things stand when it runs.
    GameManager::WaitUntilInitialize({this, [this] { CheckAll(); }});
}

void CleanerStaff::CleaningTrashAnimEvent() {
    // The piece may have gone during the cleaning. Then nothing is collected or counted, but the
    // cleaner still moves on below.
    if (currTargetObject && currTargetObject->IsActive()) {
        if (const auto trash = TrashOf(*currTargetObject)) {
            trash->Interacted({});
            Ledger::AddStat(BusinessStatTypeEnum::TrashBagUsed);
            Ledger::AddDailyChallenge(DailyChallengeObjEnum::CollectTrash);
            Ledger::AddAchievement(AchievementGroup::ToolTrashBag);
        }
    }
    // The state has to change before the check, because CheckTrash refuses while the phase is
    // Cleaning. With more trash about, the cleaner goes from one piece straight to the next.
    _fsm.ChangeState(Phase::WalkToIdle);
    CheckAll();
}

void CleanerStaff::IdleEnter() {
    // No return is needed here, since CheckAll refuses while the cleaner is resting.
    if (isResting) _fsm.ChangeState(Phase::WalkToRest);
    WaitInitCheckAll();
}

void CleanerStaff::WalkToTargetUpdate() {
    // Named with its class because CleanerStaff has a Target() of its own, which returns the piece
    // of trash and would hide the base's walking target.
    if (!currTargetObject || !BusinessStaffBaseClass::Target()) return _fsm.ChangeState(Phase::WalkToIdle);
    if (Distance(Position(), currTargetObject->Position()) < DIST_TO_TRASH) {
        StopMoving(false, true);
        return _fsm.ChangeState(Phase::Cleaning);
    }
    Arrived(nullptr, true, true);
}

void CleanerStaff::CleaningEnter() {
    if (currTargetObject) {
        if (const auto collider = currTargetObject->Get<Collider>()) collider->SetEnabled(false);
        if (const auto body = currTargetObject->Get<RigidBody>()) {
            body->SetGravity(false);
            body->SetKinematic(false);
        }
    }
    if (_anim) _anim->SetInteracting(true, false, 0);
    ActiveDuringCleaning.ActivateDeactivateObjects(true);
}

void CleanerStaff::CleaningUpdate() {
    if (currTargetObject) {
        // Takes the trash's position at the cleaner's own height, so it turns without tilting.
        // When the piece is within a centimetre on the flat there is no useful direction, and the
        // turn is skipped.
        const Vec3 at{currTargetObject->Position().x, Position().y, currTargetObject->Position().z};
        if (FlatDistance(at, Position()) > 0.01f) Object()->SetRotation(LookRotation(at - Position()));
    }
    // Counts up, unlike the cashier's timer, and is cleared before the piece is collected so that
    // the next cleaning starts from zero.
    timer += Time::Delta();
    if (timer <= cleanTrashDur) return;
    timer = 0;
    CleaningTrashAnimEvent();
}

void CleanerStaff::CleaningExit() {
    if (_anim) _anim->SetInteracting(false);
    ActiveDuringCleaning.ActivateDeactivateObjects(false);
}

void CleanerStaff::WalkToIdleEnter() {
    BeginWalk(IsOnShift() ? standbyPos : idlePos, false);
}

void CleanerStaff::WalkToIdleUpdate() {
    // Reads the spot this walk was started with and does not choose again, so the stall opening or
    // closing on the way does not change where the cleaner ends up.
    const Ref<SceneObject> spot = BusinessStaffBaseClass::Target();
    if (!Arrived(spot, false, true)) return;
    SnapToPosition(spot);
    StopMoving(isResting, false, isResting ? RESTING_SIT_VARIANT : 0);
    _fsm.ChangeState(Phase::Idle);
}

void CleanerStaff::DemoEnter() {
    ShowDemoObjects(true);
}

void CleanerStaff::DemoExit() {
    ShowDemoObjects(false);
}

void CleanerStaff::StartShiftEnter() {
    BeginWalk(_startShiftPos, false);
}

void CleanerStaff::StartShiftUpdate() {
    if (!SettledAt(_startShiftPos, false)) return;
    PlayStanding(false, 0);
    _fsm.ChangeState(Phase::Idle);
}

void CleanerStaff::WalkToRestEnter() {
    BeginWalk(idlePos, false);
}

void CleanerStaff::WalkToRestUpdate() {
    if (SettledAtRest()) _fsm.ChangeState(Phase::Resting);
}

}  // namespace pundo
