/*
 * Runs a cashier as a state machine: stand at a register, walk to one with a waiting customer,
 * serve, take the payment and stand again. OnFrame drives the current phase and the phase methods
 * choose the next one, while the open-status event, the shift calls and the rest toggle cut in
 * from outside. Two references carry the work: targetCashier is the register aimed at,
 * _currCashierIdle the one occupied. Registers hold a hasCashierStaff flag that has to be cleared
 * when the cashier gives them up, which ExitCurrentCashier does for both.
 */
#include "game/staff/kinds/CashierStaff.h"

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "game/business_day/BusinessManager.h"
#include "game/customers/cashier/CashierManager.h"
#include "game/customers/cashier/CashierQueueSystem.h"
#include "game/customers/cashier/CashierSystem.h"
#include "game/customers/presentation/NPCAnimatorControllerScript.h"

namespace pundo {
namespace {

using Phase = StaffRegisterStateEnum;

constexpr int kTakeVariant = 1;  // handling things
constexpr int kPayVariant = 0;   // holding out

}  // namespace

void CashierStaff::Describe(Type<CashierStaff>& type) {
    type.Base<BusinessStaffBaseClass>();
}

// Existing() can come back empty, and then there is nothing to listen to. The add here and the
// remove in OnDisable must name the same method to cancel out.
void CashierStaff::OnEnable() {
    if (const auto business = BusinessManager::Existing()) {
        business->OnBusinessOpenStatusChanged.Add(this, &CashierStaff::GoStandbyOnCashier);
    }
}

void CashierStaff::OnDisable() {
    if (const auto business = BusinessManager::Existing()) {
        business->OnBusinessOpenStatusChanged.Remove(this, &CashierStaff::GoStandbyOnCashier);
    }
    // Stands outside the check above, so a disabled cashier gives up its registers even without a
    // business manager. Otherwise they would stay marked as staffed.
    ExitCurrentCashier();
}

// Init, when it came first, has placed the member and worked out its upgraded times: the first frame must undo
// neither.
void CashierStaff::FirstFrame() {
    if (_hasInit) return InitFSM();
    auto_pay_dur = AUTO_PAY_DUR;
    serve_cust_dur = SERVE_CUST_DUR;
    InitFSM();
    _fsm.ChangeState(Phase::Idle);
    TeleportToPos(idlePos);
}

void CashierStaff::OnFrame() {
    if (_fsm.StateInitialized) _fsm.Update();
}

void CashierStaff::InitFSM() {
    BusinessStaffBaseClass::InitFSM();
    // exchange sets the flag and returns its former value, so the first call builds the table and
    // later ones stop here. FirstFrame calls InitFSM even when Init came first, and a repeated
    // call must not rebuild a machine that is already in a phase.
    if (std::exchange(fsmBuilt, true)) return;
    using Self = CashierStaff;
    _fsm.Initialize(
        this,
        {
            {Phase::StartShift, &Self::StartShiftEnter, &Self::StartShiftUpdate},
            {Phase::Resting},
            {Phase::WalkToRest, &Self::WalkToRestEnter, &Self::WalkToRestUpdate},
            {Phase::Idle, &Self::IdleEnter, &Self::IdleUpdate},
            {Phase::WalkToIdle, &Self::WalkToIdleEnter, &Self::WalkToIdleUpdate},
            {Phase::WalkToCashier, &Self::WalkToCashierEnter, &Self::WalkToCashierUpdate},
            {Phase::ServingCustomer, &Self::ServingCustomerEnter, &Self::ServingCustomerUpdate, &Self::AtRegisterExit},
            {Phase::ProcessingPayment, &Self::PaymentEnter, &Self::PaymentUpdate, &Self::AtRegisterExit},
            {Phase::Demo, &Self::DemoEnter, nullptr, &Self::DemoExit},
            {Phase::OffMap},
        });
}

void CashierStaff::Init() {
    BusinessStaffBaseClass::Init();
    PlaceAfterInit(_fsm);
}

// The multiplier is half-seconds a step, before the standing bonus: a smaller one is quicker.
void CashierStaff::RecalculateBasicUpgradeStat() {
    BusinessStaffBaseClass::RecalculateBasicUpgradeStat();
    const StaffBasicUpgradeContainer* level = GetCurrUpgrade();
    // Without a level the durations keep their present values, which are the two-second defaults
    // if no level has been applied yet.
    if (!level) return;
    // With a multiplier of 4, v is 2: serving and paying each take 2 seconds divided by
    // STAFF_SPEED_BONUS, and the animation speed is 5 / 2 = 2.5 times the same bonus, so motion
    // and timers quicken together. At 0 the division is avoided and the animation speed is 1.
    const float v = level->statValueMultiplier * 0.5f;
    serve_cust_dur = auto_pay_dur = v / STAFF_SPEED_BONUS;
    if (_anim && _anim->animController) {
        _anim->animController->SetFloat("InteractingSpeedMultiplier", v > 0 ? 5 / v * STAFF_SPEED_BONUS : 1);
    }
}

void CashierStaff::LeaveDemo() {
    if (CurrentState() != Phase::Demo) return;
    // WalkToIdle comes first so that the cashier has left Demo even when no customer is found. A
    // find moves it straight on to WalkToCashier.
    _fsm.ChangeState(Phase::WalkToIdle);
    if (!isResting) CheckReadyCustomer();
}

void CashierStaff::StartShift() {
    BusinessStaffBaseClass::StartShift();
    PlaceInTheMorning(_fsm);
}

void CashierStaff::EndShift() {
    BusinessStaffBaseClass::EndShift();
    Log::Info("End SHIFT");
    // The registers are released before the cashier leaves the map, so none stays marked as
    // staffed by someone who has gone.
    ExitCurrentCashier();
    SendOffTheMap(_fsm);
}

void CashierStaff::ToggleIsResting() {
    BusinessStaffBaseClass::ToggleIsResting();
    const Phase now = CurrentState();
    if (now == Phase::Demo || now == Phase::OffMap) return;
    // Serving and payment are not in this list, so a cashier told to rest finishes the customer
    // first. Payment ends in Idle, and IdleEnter then sends it to rest.
    const bool atWork =
        now == Phase::StartShift || now == Phase::Idle || now == Phase::WalkToIdle || now == Phase::WalkToCashier;
    if (isResting && atWork) {
        ExitCurrentCashier();
        _fsm.ChangeState(Phase::WalkToRest);
    } else if (!isResting && (now == Phase::Resting || now == Phase::WalkToRest)) {
        _fsm.ChangeState(Phase::WalkToIdle);
    }
}

bool CashierStaff::CheckAll() {
    return !isResting && CheckReadyCustomer();
}

// A missing register, queue or customer gives false, so a null register can be passed in.
bool CashierStaff::HasCustomer(const Ref<CashierSystem>& cashier) const {
    return cashier && cashier->queueSystem && cashier->queueSystem->customerToServe;
}

// Finds the closest register in one pass; on a tie the earlier one stays, because the comparison
// is strict. It does not look at isResting, so callers have to test that first.
bool CashierStaff::CheckReadyCustomer() {
    Ref<CashierSystem> nearest;
    float nearestDistance = 0;
    if (const auto registers = CashierManager::Existing()) {
        for (const Ref<CashierSystem>& cashier : registers->GetAllCashiers()) {
            // A register already flagged as staffed is still a candidate, since the flag may be
            // this cashier's own.
            if (!HasCustomer(cashier) || cashier->IsPlayerInteractingCashier()) continue;
            const float distance = Distance(Position(), cashier->staffOnCashierPos->Position());
            if (!nearest || distance < nearestDistance) {
                nearest = cashier;
                nearestDistance = distance;
            }
        }
    }
    if (!nearest) {
        targetCashier = nullptr;
        walkToPos = idlePos;
        return false;
    }
    // The flag goes up when the walk begins, not on arrival, so the register counts as staffed
    // while the cashier is on the way.
    nearest->hasCashierStaff = true;
    targetCashier = nearest;
    walkToPos = nearest->staffOnCashierPos;
    _fsm.ChangeState(Phase::WalkToCashier);
    return true;
}

// The argument is ignored and the manager is asked instead whether the stall is open, so the
// handler acts on opening and does nothing on closing.
void CashierStaff::GoStandbyOnCashier(bool /*status*/) {
    if (isResting || !BusinessManager::IsOpenNow() || CurrentState() == Phase::Demo) return;
    ExitCurrentCashier();
    const auto registers = CashierManager::Existing();
    targetCashier = registers ? registers->GetRandomCashier() : nullptr;
    // With no register to stand at, the cashier waits at idlePos and is put there at once, without
    // a walk.
    if (!targetCashier) {
        _fsm.ChangeState(Phase::Idle);
        TeleportToPos(idlePos);
        return;
    }
    targetCashier->hasCashierStaff = true;
    _startShiftPos = targetCashier->staffOnCashierPos;
    _fsm.ChangeState(Phase::StartShift);
}

// Gives up both the register occupied and the one aimed at. After a payment the two are the same,
// and the comparison with standing keeps it from being handled twice. staffIdleOnCashier is
// emptied only if it names this cashier, so another's entry survives. A second call finds both
// references empty and has nothing left to release.
void CashierStaff::ExitCurrentCashier() {
    const Ref<CashierSystem> standing = std::exchange(_currCashierIdle, nullptr);
    if (standing) {
        if (standing->staffIdleOnCashier == this) standing->staffIdleOnCashier = nullptr;
        standing->hasCashierStaff = false;
    }
    if (targetCashier && targetCashier != standing) targetCashier->hasCashierStaff = false;
    targetCashier = nullptr;
}

// markIdleStaff is false on arrival and true after a payment, so staffIdleOnCashier is filled only
// once a payment has been taken. The register held before is overwritten without being released,
// so it has to be let go first, as GoStandbyOnCashier does through ExitCurrentCashier.
void CashierStaff::SetStateCashier(Ref<CashierSystem> cashier, bool markIdleStaff) {
    if (!cashier) return;
    _currCashierIdle = cashier;
    cashier->hasCashierStaff = true;
    if (markIdleStaff) cashier->staffIdleOnCashier = this;
}

Ref<CashierSystem> CashierStaff::GetCashier() {
    const auto registers = CashierManager::Existing();
    const Ref<CashierSystem> cashier = registers ? registers->GetRandomCashier() : nullptr;
    if (cashier) _currCashierIdle = cashier;
    return cashier;
}

// The flag covers both serving and payment. Resting outweighs it: a cashier told to rest in the
// middle of a customer finishes the job but adds no extra tips from then on.
float CashierStaff::GetExtraBaseTips() const {
    return _isServingCustomer && !isResting ? EXTRA_BASE_TIPS_INCREASE : 0;
}

void CashierStaff::StartShiftEnter() {
    SetDestinationToTarget(_startShiftPos, false, true);
}

void CashierStaff::StartShiftUpdate() {
    if (!SettledAt(_startShiftPos, false, false)) return;
    SetStateCashier(targetCashier, false);
    if (isResting) {
        PlaySeated();
        _fsm.ChangeState(Phase::Resting);
    } else {
        _fsm.ChangeState(Phase::Idle);
    }
}

void CashierStaff::WalkToRestEnter() {
    BeginWalk(idlePos, true);
}

void CashierStaff::WalkToRestUpdate() {
    if (SettledAtRest()) _fsm.ChangeState(Phase::Resting);
}

void CashierStaff::IdleEnter() {
    if (!isResting) return;
    ExitCurrentCashier();
    _fsm.ChangeState(Phase::WalkToRest);
}

// Asked on every frame, so a customer who turns up at another register is noticed without an
// event.
void CashierStaff::IdleUpdate() {
    if (!isResting) CheckReadyCustomer();
}

void CashierStaff::WalkToIdleEnter() {
    if (!walkToPos) walkToPos = idlePos;
    BeginWalk(walkToPos, true);
}

void CashierStaff::WalkToIdleUpdate() {
    if (!isResting && CheckReadyCustomer()) return;
    if (SettledAt(walkToPos ? walkToPos : idlePos, false)) _fsm.ChangeState(Phase::Idle);
}

void CashierStaff::WalkToCashierEnter() {
    // Close enough already: no walk is started, the register is kept, and the update can go on to
    // serving. This happens when a customer comes to the register where the cashier stands.
    if (!walkToPos || Distance(Position(), walkToPos->Position()) <= DIST_TO_TARGET) return;
    // Lets go of the old register only if the target is a different one. Clearing the flag on the
    // same register would undo the claim that CheckReadyCustomer has just made.
    if (_currCashierIdle && _currCashierIdle != targetCashier) {
        if (_currCashierIdle->staffIdleOnCashier == this) _currCashierIdle->staffIdleOnCashier = nullptr;
        _currCashierIdle->hasCashierStaff = false;
        _currCashierIdle = nullptr;
    }
    BeginWalk(walkToPos, true);
}

void CashierStaff::WalkToCashierUpdate() {
    if (!targetCashier || !walkToPos) return _fsm.ChangeState(Phase::WalkToIdle);
    // Tested on each update before arrival, because the customer may be gone before the cashier
    // gets there. The claim is then dropped, so the register does not stay marked.
    if (!HasCustomer(targetCashier)) {
        ExitCurrentCashier();
        return _fsm.ChangeState(Phase::WalkToIdle);
    }
    if (!SettledAt(walkToPos, false)) return;
    SetStateCashier(targetCashier, false);
    _fsm.ChangeState(Phase::ServingCustomer);
}

void CashierStaff::ServingCustomerEnter() {
    _isServingCustomer = true;
    timer = serve_cust_dur;
    if (_anim) _anim->SetInteracting(true, false, kTakeVariant);
}

void CashierStaff::ServingCustomerUpdate() {
    // Counts down from serve_cust_dur, so a duration of 0 ends the phase on its first update.
    timer -= Time::Delta();
    if (timer <= 0) _fsm.ChangeState(Phase::ProcessingPayment);
}

void CashierStaff::PaymentEnter() {
    // Set again because leaving the serving phase has cleared it through AtRegisterExit.
    _isServingCustomer = true;
    timer = auto_pay_dur;
    if (_anim) _anim->SetInteracting(true, false, kPayVariant);
}

// The payment completes on the target register whether or not its customer is still there.
void CashierStaff::PaymentUpdate() {
    timer -= Time::Delta();
    if (timer > 0) return;
    if (targetCashier) {
        // The payment is completed while the phase is still ProcessingPayment, so
        // _isServingCustomer is set and GetExtraBaseTips can still give its bonus. Changing the
        // state first would lose it.
        targetCashier->AutoCompletePayment();
        SetStateCashier(targetCashier, true);
    }
    PlayStanding(true, 0);
    _fsm.ChangeState(Phase::Idle);
}

// Shared by the serving and payment phases. Because it hangs on leaving the phase, the bonus and
// the gesture also stop when something like GoStandbyOnCashier cuts in before the timer has run
// out.
void CashierStaff::AtRegisterExit() {
    _isServingCustomer = false;
    if (_anim) _anim->SetInteracting(false);
}

void CashierStaff::DemoEnter() {
    ShowDemoObjects(true);
}

void CashierStaff::DemoExit() {
    ShowDemoObjects(false);
}

}  // namespace pundo
