/*
 * Takes the customer from its last bite to the money in the till. ChooseCashier sends it to the
 * nearest cashier or, if the line is full or there is no cashier, into WaitForCashierQueue until
 * room appears. In the line it alternates between UpdatingQueue and WaitForPayment as its spot
 * changes, and PaymentListener ends the visit with CustomerPay. The pointer _cashier ties these
 * steps together: it must be set in the walking and queueing states, and it is cleared when the
 * customer gives up its place.
 */
#include "game/customers/dine_in/CustomerPundo.h"

#include "engine/core/Random.h"
#include "engine/render/effects/ParticleEmitter.h"
#include "game/business_day/BusinessManager.h"
#include "game/business_day/products/BaseProductContainer.h"
#include "game/customers/CustomerCanvasScript.h"
#include "game/customers/CustomerData.h"
#include "game/customers/cashier/CashierManager.h"
#include "game/customers/cashier/CashierQueueSystem.h"
#include "game/customers/cashier/CashierSystem.h"
#include "game/customers/cashier/EventCashierManager.h"
#include "game/customers/presentation/NPCAnimatorControllerScript.h"
#include "game/events/warnings/PermanentNotifyManager.h"
#include "game/framework/GameManager.h"
#include "game/progression/Ledger.h"
#include "game/quests/Tutorials.h"
#include "game/staff/StaffManager.h"
#include "game/staff/kinds/CashierStaff.h"
#include "game/ui/notices/Notices.h"

namespace pundo {

namespace {

using Dialogue = CustomerCanvasDialogueIdEnum;
using Stat = BusinessStatTypeEnum;

constexpr float kTipStep = 100;  // Lp

float GetTipValue(float min, float max, float step) {
    // Both ends are rounded inwards to whole steps, so the tip is a multiple of the step within
    // the range. For 150 to 480 in steps of 100 the lowest is 2 steps, or 200, and the + 1 lets
    // the highest, 4 steps or 400, be drawn.
    return static_cast<float>(Random::Int(CeilToInt(min / step), FloorToInt(max / step) + 1)) * step;
}

void CountSale(Stat earned, float amount, Stat sold) {
    Ledger::AddStat(earned, amount);
    Ledger::AddStat(sold);
}

}  // namespace

void CustomerPundo::FinishMeal() {
    // One that will not pay skips the cashier and runs. CustomerPay is then reached only if it is
    // punched on the way.
    if (!IsNotPaying) return ChooseCashier();
    Notify("notif-customer-gabayar");
    PermanentNotifyManager::Instance()->AddNotify(PermanentNotifID::CustomerNotPay);
    CustomerExit(true);
    if (const auto business = BusinessManager::Existing()) business->SpawnTrash(Object());
}

// With no table at all it waits as it would for a full line.
void CustomerPundo::ChooseCashier() {
    _cashier = CashierManager::Instance()->GetNearestCashier(Position());
    _fsm.ChangeState(_cashier && !_cashier->queueSystem->IsFull() ? WalkToCashier : WaitForCashierQueue);
}

void CustomerPundo::LeaveCashier() {
    // The pointer is cleared at once, so a second call finds nothing to do. The customer also
    // unsubscribes before it leaves the line, so an update caused by its own removal cannot reach
    // it.
    const Ref<CashierSystem> cashier = std::exchange(_cashier, nullptr);
    _isTobeServeByCashier = false;
    if (!cashier) return;
    cashier->eventCashierManager->OnQueueUpdate.RemoveOwner(this);
    cashier->queueSystem->RemoveCustomerFromQueue(this);
}

void CustomerPundo::OnCashierTakenAway() {
    // The old cashier has to be let go, and the walk to it stopped, before another is chosen.
    LeaveCashier();
    Tween::CancelAll(Object());
    StopMoving(false);
    ChooseCashier();
}

void CustomerPundo::WalkToCashierEnter() {
    _cashierQueuePos = _cashier->queueSystem->GetQueuePos(this);
    _cashier->queueSystem->ReserveQueue(this);
    canvas->SetSeated(false);
    SetDestinationToTarget(_cashierQueuePos);
}

void CustomerPundo::WalkToCashierUpdate() {
    if (!HasArrived()) return;
    // What is left on arrival becomes the full length of the bar in the line: with 25 of 60
    // seconds left, the bar is full at 25.
    _maxQueuePatience = CurrentPatience;
    // Others may have got there first, so joining the line tells it where its spot now is.
    _cashier->queueSystem->AddQueue(this);
    // Tested again because joining can redirect the customer through
    // UpdateCustomerOnCahshierQueuePosition. It is then still walking, and must not be snapped
    // into the line here.
    if (HasArrived()) StandInLine();
}

void CustomerPundo::UpdateCustomerOnCahshierQueuePosition() {
    // The one being served stays where it is when the line moves.
    if (!_isTobeServeByCashier) _fsm.ChangeState(UpdatingQueue);
}

void CustomerPundo::UpdatingQueueEnter() {
    _cashierQueuePos = _cashier->queueSystem->GetQueuePos(this);
    SetDestinationToTarget(_cashierQueuePos);
}

void CustomerPundo::UpdatingQueueUpdate() {
    if (HasArrived()) StandInLine();
}

void CustomerPundo::StandInLine() {
    SnapToPosition(*_cashierQueuePos);
    StopMoving(false);
    _fsm.ChangeState(WaitForPayment);
}

void CustomerPundo::WaitForPaymentEnter() {
    canvas->ShowPatienceDialogue(Dialogue::QueueingAtCashier, _maxQueuePatience);
    _isTobeServeByCashier = _cashier->queueSystem->IsThisCustomerToServe(this);
    // The customer being served sees a full bar, and those behind it see what they have left.
    canvas->UpdateDurationPanel(_isTobeServeByCashier ? _maxQueuePatience : CurrentPatience);
    Tutorials::Report(Deed::CustomerWaitsToPay);
}

void CustomerPundo::WaitForPaymentUpdate() {
    // The order of the tests matters: while it is being served LosePatience is not called, so its
    // patience stands still.
    if (!_isTobeServeByCashier && LosePatience(true)) LeaveWithComplaint(CustomerComplaint::OutOfPatience);
}

void CustomerPundo::WaitForCashierQueueEnter() {
    canvas->ShowPatienceDialogue(Dialogue::WaitingForQueueFull, Patience);
    // Without a cashier there is no event to hear, so WaitForCashierQueueUpdate looks for one in
    // each update instead.
    if (_cashier) _cashier->eventCashierManager->OnQueueUpdate.Add(this, &CustomerPundo::CheckForCashierQueue);
}

void CustomerPundo::WaitForCashierQueueUpdate() {
    if (LosePatience(false)) return LeaveWithComplaint(CustomerComplaint::OutOfPatience);
    // Letting go of a cashier that is no longer registered clears _cashier, so the next line can
    // choose another in the same update.
    if (_cashier && !_cashier->IsRegistered()) LeaveCashier();
    if (!_cashier && CashierManager::Instance()->RegisteredCashierCount() > 0) ChooseCashier();
}

void CustomerPundo::WaitForCashierQueueExit() {
    if (_cashier) _cashier->eventCashierManager->OnQueueUpdate.RemoveOwner(this);
    canvas->HideAllPanel();
}

void CustomerPundo::CheckForCashierQueue() {
    const bool hasRoom = _cashier && _cashier->IsRegistered() && !_cashier->queueSystem->IsFull();
    if (IsIn(WaitForCashierQueue) && hasRoom) _fsm.ChangeState(WalkToCashier);
}

void CustomerPundo::ShowPayment(PaymentMethod) {
    _anim->SetInteracting(true, false, 0);
}

void CustomerPundo::PaymentListener() {
    // Expects the cashier to be set. It is cleared here, so a later LeaveCashier does not try to
    // take the customer out of the line again.
    std::exchange(_cashier, nullptr)->queueSystem->RemoveCustomerFromQueue();
    CustomerPay();
    CustomerExit(false);
    if (const auto business = BusinessManager::Existing()) business->SpawnTrash(Object());
}

float CustomerPundo::DrawTip() const {
    const float own = GetTipValue(stat->minTipMobile, stat->maxTipMobile, kTipStep);
    const auto staff = StaffManager::Existing();
    const auto cashier = staff ? staff->GetUnlockedStaff<CashierStaff>(StaffTypeEnum::Cashier) : nullptr;
    const float fromStaff = cashier ? cashier->GetExtraBaseTips() : 0;
    // A wrong dish forfeits the whole tip, including the shares of table and staff. Otherwise 300
    // of its own, 200 from the table and 100 from the staff make 600.
    return _isPundoOrderCorrect ? own + _bonusBaseTip + fromStaff : 0;
}

void CustomerPundo::CustomerPay() {
    // The flags guard the pointers, and an ordered drink that never came is not charged.
    const float drink = IsDrinkOrderGiven ? CustomerDrinkOrder->UnitPrice() : 0;
    const float crackers = IsKerupukOrderTaken ? CustomerKerupukOrder->UnitPrice() : 0;
    _tip = DrawTip();
    _totalPay += PayAmount + drink + crackers;
    _alreadyPay = true;
    payParticle->Play();
    // The tip is credited with the bill but kept out of _totalPay, so that MoneyGained and
    // TipGained count separately: 15000 + 5000 + 2000 with a tip of 600 credits 22600 and records
    // 22000 and 600.
    GameManager::Instance()->AddCurrency(MoneyType::Lp, _totalPay + _tip);

    Ledger::AddDailyChallenge(DailyChallengeObjEnum::EarnMoney1Shift, RoundToInt(_totalPay + _tip));
    Ledger::AddChallenges(BusinessTierObjTypeEnum::EarnTips, _tip);
    if (_isPundoOrderCorrect) Ledger::AddDailyChallenge(DailyChallengeObjEnum::ServeCustomerPundoCorrectly);
    Ledger::AddAchievement(AchievementGroup::RegulerCustomer);

    Ledger::AddStat(Stat::MoneyGained, _totalPay);
    Ledger::AddStat(Stat::TipGained, _tip);
    Ledger::AddStat(Stat::RegularCustServed);
    // PayAmount is the price agreed when ordering, or the flat sum for a wrong dish, which counts
    // as a sale too.
    CountSale(Stat::JualPundoEarned, PayAmount, Stat::PundoSold);
    if (IsDrinkOrderGiven) CountSale(Stat::JualMinumanEarned, drink, Stat::DrinkSold);
    if (IsKerupukOrderTaken) CountSale(Stat::JualKerupukEarned, crackers, Stat::KerupukSold);
}

}  // namespace pundo
