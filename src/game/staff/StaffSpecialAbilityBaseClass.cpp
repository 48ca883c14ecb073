/*
 * Gives special abilities their shared movement helpers and drives the dance offer of one member.
 * OnCreate fetches the sibling components, and the movement methods then pass their work to
 * StaffMover. In the test ability, InitFSM sets up the states and hides the interaction until the
 * upgrade is owned. From then on FollowShift ties the interaction to the business shift, and
 * InteractJoget enters the dance.
 */
#include "game/staff/StaffSpecialAbilityBaseClass.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/navigation/NavAgent.h"
#include "engine/scene/Tween.h"
#include "game/business_day/BusinessManager.h"
#include "game/customers/presentation/NPCAnimationEvent.h"
#include "game/customers/presentation/NPCAnimatorControllerScript.h"
#include "game/staff/BusinessStaffBaseClass.h"

namespace pundo {

void StaffSpecialAbilityBaseClass::Describe(Type<StaffSpecialAbilityBaseClass>& type) {
    type.Field("OnEnterSpecialAbility", &StaffSpecialAbilityBaseClass::OnEnterSpecialAbility);
    type.Field("OnExitSpecialAbility", &StaffSpecialAbilityBaseClass::OnExitSpecialAbility);
}

void StaffSpecialAbilityBaseClass::OnCreate() {
    _anim = Get<NPCAnimatorControllerScript>();
    _nmAgent = Get<NavAgent>();
    if (_nmAgent) {
        // A random priority keeps members from all sharing one value; the agent then starts
        // switched off.
        _nmAgent->avoidancePriority = Random::Int(0, 99);
        _nmAgent->SetEnabled(false);
    }
    _audioSource = Get<AudioSource>();
    _animEvent = Get<NPCAnimationEvent>();
    _staffBaseClass = Get<BusinessStaffBaseClass>();
    _mover.Fetch(*this);
}

void StaffSpecialAbilityBaseClass::SetDestinationToTarget(Ref<SceneObject> target, bool isRunning, bool isRandomAnim,
                                                          int notRandomAnimType) {
    // Without a staff component there is no walk or run speed to read, so the mover gets 0.
    const float speed = !_staffBaseClass ? 0 : isRunning ? _staffBaseClass->RunSpeed() : _staffBaseClass->WalkSpeed();
    _mover.SetDestinationToTarget(*this, target, speed, isRunning, isRandomAnim, notRandomAnimType);
}

void StaffSpecialAbilityBaseClass::SnapToPosition(Ref<SceneObject> position, float customDur) {
    StaffMover::SnapToPosition(Object(), position, customDur);
}

void StaffSpecialAbilityBaseClass::RotateToFaceDirection(Ref<SceneObject> target) {
    StaffMover::RotateToFaceDirection(Object(), target);
}

void StaffSpecialAbilityBaseClass::TeleportToPos(Ref<SceneObject> position) {
    _mover.TeleportToPos(Object(), position);
}

void StaffSpecialAbilityBaseClass::StopMoving(bool isSitting, bool isRandomAnim, int notRandomAnimType) {
    _mover.StopMoving(isSitting, isRandomAnim, notRandomAnimType);
}

void TestStaffSpecialAbility::Describe(Type<TestStaffSpecialAbility>& type) {
    type.Base<StaffSpecialAbilityBaseClass>();
    type.Field("interaction", &TestStaffSpecialAbility::interaction).Required();
    type.Operation("InteractJoget", &TestStaffSpecialAbility::InteractJoget);
}

void TestStaffSpecialAbility::InitFSM() {
    // A repeated call must not reset the state machine, so only the first one gets through.
    if (_fsmInitialized) return;
    _fsmInitialized = true;
    _fsm.Initialize({{TesStaffSpecialAbilityEnum::NonSpecialAbility, {}}, {TesStaffSpecialAbilityEnum::Joget, {}}});
    // A member without the upgrade gets no shift listener here; UnlockSpecialUpgrade adds it once
    // the upgrade comes.
    if (!_staffBaseClass || !_staffBaseClass->isUpgraded) {
        interaction->SetActive(false);
        return;
    }
    FollowShift();
}

void TestStaffSpecialAbility::UpdateFSM() {
    if (_fsmInitialized) _fsm.Update();
}

void TestStaffSpecialAbility::UnlockSpecialUpgrade() {
    FollowShift();
}

void TestStaffSpecialAbility::FollowShift() {
    const auto business = BusinessManager::Existing();
    // Leaving before _followsShift is set lets a later call still subscribe.
    if (!business) return;
    // The event reports changes only, so the current state is applied by hand first.
    ShiftStateChangedListener(business->ShiftState());
    // The exchange returns the old value: false on the first call, which subscribes, and true
    // afterwards, so the listener is added once.
    if (std::exchange(_followsShift, true)) return;
    business->OnShiftStateChanged.Add(this, &TestStaffSpecialAbility::ShiftStateChangedListener);
}

void TestStaffSpecialAbility::ShiftStateChangedListener(BusinessShiftStateEnum state) {
    interaction->SetActive(state == BusinessShiftStateEnum::NotStarted);
}

void TestStaffSpecialAbility::InteractJoget() {
    if (!_staffBaseClass || !_staffBaseClass->CanEnterSpecialAbility()) return;
    // Listeners hear of the ability before the state changes to Joget, so State() still gives the
    // old state to them.
    OnEnterSpecialAbility.Raise();
    _fsm.ChangeState(TesStaffSpecialAbilityEnum::Joget);
}

}  // namespace pundo
