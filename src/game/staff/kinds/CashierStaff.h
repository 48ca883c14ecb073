/*
 * Declares a staff member whose behaviour is split into enter, update and exit methods for the
 * phases of one state machine. The public calls start, redirect or interrupt that cycle, and _fsm
 * runs the private phase methods. The references, timer and flags at the end are shared between
 * phases, so a change to one phase has to leave them fit for the next.
 */
#pragma once

#include "game/framework/simpleFSM.h"
#include "game/staff/BusinessStaffBaseClass.h"

namespace pundo {

class CashierSystem;

// ServingCustomer and ProcessingPayment are the two timed phases. A rest order does not break into
// them, while StartShift, Idle and the walks to idle or to a register give way to it at once.
enum class StaffRegisterStateEnum {
    StartShift,
    Resting,
    WalkToRest,
    Idle,
    WalkToIdle,
    WalkToCashier,
    ServingCustomer,
    ProcessingPayment,
    Demo,
    OffMap,
    SpecialAbility
};

// Takes the customers' payments at the registers. It waits at a register, and goes to the nearest one where a
// customer waits and the player is not. While it serves, every paying customer tips more.
class CashierStaff : public BusinessStaffBaseClass {
public:
    static constexpr float EXTRA_BASE_TIPS_INCREASE = 2500;  // Lp
    static constexpr float AUTO_PAY_DUR = 2;                 // seconds
    static constexpr float SERVE_CUST_DUR = 2;               // seconds

    static void Describe(Type<CashierStaff>& type);

    bool CheckAll();
    // Unlike CheckAll it does not test isResting, so the caller must. When it returns true the
    // machine has already been switched to WalkToCashier.
    bool CheckReadyCustomer();
    void GoStandbyOnCashier(bool status);
    void ExitCurrentCashier();
    void SetStateCashier(Ref<CashierSystem> cashier, bool markIdleStaff);
    Ref<CashierSystem> GetCashier();
    float GetExtraBaseTips() const;

    void Init() override;
    void InitFSM() override;
    void StartShift() override;
    void EndShift() override;
    void RecalculateBasicUpgradeStat() override;
    void ToggleIsResting() override;

    StaffRegisterStateEnum CurrentState() const { return _fsm.currentstate; }
    float ServeDuration() const { return serve_cust_dur; }
    float PayDuration() const { return auto_pay_dur; }

protected:
    // A derived class that replaces this also takes over building the state machine and placing a
    // member whose Init has not run.
    virtual void FirstFrame();

private:
    void LeaveDemo() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFirstFrame() override { FirstFrame(); }
    void OnFrame() override;

    void StartShiftEnter();
    void StartShiftUpdate();
    void WalkToRestEnter();
    void WalkToRestUpdate();
    void IdleEnter();
    void IdleUpdate();
    void WalkToIdleEnter();
    void WalkToIdleUpdate();
    void WalkToCashierEnter();
    void WalkToCashierUpdate();
    void ServingCustomerEnter();
    void ServingCustomerUpdate();
    void PaymentEnter();
    void PaymentUpdate();
    void AtRegisterExit();
    void DemoEnter();
    void DemoExit();
    bool HasCustomer(const Ref<CashierSystem>& cashier) const;

    simpleFSM<StaffRegisterStateEnum> _fsm;
    // Serving ends before payment starts, so one countdown does for both; each phase sets it on
    // entry.
    float timer = 0;  // seconds
    Ref<SceneObject> walkToPos;
    // The register being walked to or served. It can differ from _currCashierIdle, the one
    // occupied, so a release has to cover both.
    Ref<CashierSystem> targetCashier;
    float auto_pay_dur = AUTO_PAY_DUR;      // seconds, as is the next
    float serve_cust_dur = SERVE_CUST_DUR;  // seconds
    Ref<SceneObject> _startShiftPos;
    Ref<CashierSystem> _currCashierIdle;
    bool _isServingCustomer = false;
    bool fsmBuilt = false;
};

}  // namespace pundo
