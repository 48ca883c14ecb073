#pragma once

#include "game/framework/simpleFSM.h"
#include "game/staff/BusinessStaffBaseClass.h"

namespace pundo {

// The robot cleaner: while the stall is open it waits at its spot and sweeps up the trash that customers leave, the
// nearest first, counting each piece as the trash bag would.
class CleanerStaff : public BusinessStaffBaseClass {
public:
    static constexpr float CLEAN_TRASH_DUR = 3.5f;  // seconds at multiplier 100
    static constexpr float DIST_TO_TRASH = 0.5f;    // metres
    static constexpr float FLOOR_WEIGHT = 100;      // how much more a height difference counts

    enum class StaffRobotPembersihStateEnum {
        Idle,
        WalkToTarget,
        Cleaning,
        CleaningDustyShelf,
        WalkToIdle,
        OffMap,
        Demo,
        StartShift,
        Resting,
        WalkToRest
    };

    static void Describe(Type<CleanerStaff>& type);

    bool CheckAll();
    bool CheckTrash();
    void GoAndStandbyAtPos(bool status);
    void OnTrashAdded(Ref<SceneObject> trash);
    void OnTrashRemoved(Ref<SceneObject> trash);
    void WaitInitCheckAll();
    void CleaningTrashAnimEvent();

    void Init() override;
    void InitFSM() override;
    void StartShift() override;
    void EndShift() override;
    void RecalculateBasicUpgradeStat() override;
    void ToggleIsResting() override;

    StaffRobotPembersihStateEnum CurrentState() const { return _fsm.currentstate; }
    bool IsOnShift() const;
    float CleanDuration() const { return cleanTrashDur; }
    Ref<SceneObject> Target() const { return currTargetObject; }

private:
    void LeaveDemo() override;
    using Phase = StaffRobotPembersihStateEnum;

    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

    void IdleEnter();
    void WalkToTargetUpdate();
    void CleaningEnter();
    void CleaningUpdate();
    void CleaningExit();
    void WalkToIdleEnter();
    void WalkToIdleUpdate();
    void DemoEnter();
    void DemoExit();
    void StartShiftEnter();
    void StartShiftUpdate();
    void WalkToRestEnter();
    void WalkToRestUpdate();

    ObjectsToActivateDeactivate ActiveDuringCleaning;
    simpleFSM<StaffRobotPembersihStateEnum> _fsm;
    float timer = 0;                        // seconds spent cleaning
    float cleanTrashDur = CLEAN_TRASH_DUR;  // seconds
    Ref<SceneObject> currTargetObject;
    Ref<SceneObject> standbyPos;
    Ref<SceneObject> _startShiftPos;
};

}  // namespace pundo
