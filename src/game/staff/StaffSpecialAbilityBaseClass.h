#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "game/business_day/BusinessShiftStateEnum.h"
#include "game/framework/simpleFSM.h"
#include "game/staff/StaffMover.h"

namespace pundo {

class AudioSource;
class BusinessStaffBaseClass;
class NavAgent;
class NPCAnimationEvent;
class NPCAnimatorControllerScript;

// Something more that a member can do once its special upgrade is bought. The member starts it only when its own
// CanEnterSpecialAbility allows, which no kind of staff does yet.
class StaffSpecialAbilityBaseClass : public Component {
public:
    static constexpr float CONTINOUS_SET_DEST_DELAY = 0.5f;  // seconds
    static constexpr float DIST_TO_TARGET = 1.25f;           // metres
    static constexpr float TWEEN_TO_IDLE_POS_DUR = 0.25f;    // seconds

    static void Describe(Type<StaffSpecialAbilityBaseClass>& type);

    virtual void Init() { InitFSM(); }
    virtual void InitFSM() {}
    virtual void UpdateFSM() {}
    virtual void UnlockSpecialUpgrade() {}

    Event<> OnEnterSpecialAbility;
    Event<> OnExitSpecialAbility;

protected:
    void OnCreate() override;

    void SetDestinationToTarget(Ref<SceneObject> target, bool isRunning = false, bool isRandomAnim = true,
                                int notRandomAnimType = 0);
    void SnapToPosition(Ref<SceneObject> position, float customDur = -1);
    void RotateToFaceDirection(Ref<SceneObject> target);
    void TeleportToPos(Ref<SceneObject> position);
    void StopMoving(bool isSitting, bool isRandomAnim = true, int notRandomAnimType = 0);

    Ref<NPCAnimatorControllerScript> _anim;
    Ref<AudioSource> _audioSource;
    Ref<NavAgent> _nmAgent;
    Ref<NPCAnimationEvent> _animEvent;
    Ref<BusinessStaffBaseClass> _staffBaseClass;
    StaffMover _mover;  // holds the target and the destination refresher
};

// Offers the member's dance before the shift, once its special upgrade is bought.
class TestStaffSpecialAbility : public StaffSpecialAbilityBaseClass {
public:
    enum class TesStaffSpecialAbilityEnum { NonSpecialAbility, Joget };

    static void Describe(Type<TestStaffSpecialAbility>& type);

    void InitFSM() override;
    void UpdateFSM() override;
    void UnlockSpecialUpgrade() override;
    void ShiftStateChangedListener(BusinessShiftStateEnum state);
    void InteractJoget();

    TesStaffSpecialAbilityEnum State() const { return _fsm.currentstate; }

private:
    void FollowShift();

    simpleFSM<TesStaffSpecialAbilityEnum> _fsm;
    float timer = 0;  // seconds
    Ref<SceneObject> interaction;
    bool _fsmInitialized = false;
    bool _followsShift = false;
};

}  // namespace pundo
