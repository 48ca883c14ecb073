/*
 * Drives a staff member through a round of states: walk to the serving table, wait there, take
 * ready bowls, then walk to each customer in turn and hand the bowl over. Frame updates run the
 * state machine, while CheckAll and the two checks under it choose the next piece of work. The
 * queue holds what is carried; currentQueue and hasOrderToDeliver mark the one delivery under way
 * and have to be cleared before another can begin. Customer events can shorten the queue at any
 * moment, so each entry is unsubscribed before it is removed. The visible bowls are a separate
 * pool, matched to entries by their property string.
 */
#include "game/staff/kinds/StaffServer.h"

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "game/business_day/BusinessManager.h"
#include "game/customers/dine_in/CustomerPundo.h"
#include "game/customers/presentation/NPCAnimatorControllerScript.h"
#include "game/framework/GameManager.h"
#include "game/items/world/PickablesScript.h"
#include "game/kitchen/bowl/MangkukPundo.h"
#include "game/kitchen/orders/PundoSystem.h"
#include "game/kitchen/orders/ServingTable.h"
#include "game/kitchen/station/PundoAssemblingSystem.h"

namespace pundo {
namespace {

using Phase = StaffServer::StaffState;

constexpr int kTrayWalk = 2;  // carrying a tray
constexpr int kBowlWalk = 1;

}  // namespace

StaffServerOrderQueue::StaffServerOrderQueue(Ref<BuildItem> order, std::string property,
                                             Ref<CustomerBaseClass> customer, Callback<Ref<CustomerBaseClass>> onGone)
    : order(std::move(order)), property(std::move(property)), customer(std::move(customer)) {
    // A bowl without a customer is still queued; IsCustomerStillExist drops it when its turn
    // comes.
    if (!this->customer) return;
    this->customer->onCustomerServed.Add(onGone);
    this->customer->onCustomerKilled.Add(onGone);
    this->customer->onCustomerLeaveStore.Add(onGone);
}

// A customer of another kind than CustomerPundo is given nothing here, though the caller still
// removes the entry.
void StaffServerOrderQueue::GiveOrder() const {
    if (const Ref<CustomerPundo> guest = customer.As<CustomerPundo>()) guest->StaffGiveOrder(order, property);
}

void StaffServerOrderQueue::Unsubscribe(Ref<Entity> owner) const {
    if (!customer) return;
    customer->onCustomerServed.RemoveOwner(owner);
    customer->onCustomerKilled.RemoveOwner(owner);
    customer->onCustomerLeaveStore.RemoveOwner(owner);
}

void StaffServer::Describe(Type<StaffServer>& type) {
    using Self = StaffServer;
    type.Base<BusinessStaffBaseClass>();
    type.Field("standByPos", &Self::standByPos).Required();
    // The two lists are not required: with no pooled bowl free nothing is shown, and with too few
    // tray places the hand position is used instead.
    type.Field("holdedMangkuk", &Self::holdedMangkuk);
    type.Field("multipleMangkukPos", &Self::multipleMangkukPos);
    type.Field("singularMangkukPos", &Self::singularMangkukPos).Required();
    type.Field("mangkukObjectRoot", &Self::mangkukObjectRoot).Required();
    type.Field("tray", &Self::tray).Required();
    type.Operation("StaffTryToGiveMangkuk", &Self::StaffTryToGiveMangkuk);
    type.Operation("StaffGivenMangkuk", &Self::StaffGivenMangkuk);
}

void StaffServer::OnEnable() {
    if (const auto business = BusinessManager::Existing()) {
        business->OnBusinessOpenStatusChanged.Add(this, &StaffServer::GoAndStandbyAtPos);
    }
}

void StaffServer::OnDisable() {
    if (const auto business = BusinessManager::Existing()) {
        business->OnBusinessOpenStatusChanged.Remove(this, &StaffServer::GoAndStandbyAtPos);
    }
}

// Init, when it came first, has placed the member already: the first frame must not undo a strike.
void StaffServer::OnFirstFrame() {
    InitFSM();
    if (const auto kitchen = PundoSystem::Existing()) servingTable = kitchen->assemblingSystem->servingTable;
    if (_hasInit) return;
    TeleportToPos(idlePos);
    fsm.ChangeState(Phase::Idle);
}

void StaffServer::OnFrame() {
    if (fsm.StateInitialized) fsm.Update();
}

bool StaffServer::IsOnShift() const {
    return BusinessManager::IsOpenNow();
}

void StaffServer::InitFSM() {
    BusinessStaffBaseClass::InitFSM();
    // The exchange returns the old flag while setting it, so a second call stops here and the
    // states are defined once, whether Init or the first frame came first.
    if (std::exchange(fsmBuilt, true)) return;
    using Self = StaffServer;
    fsm.Initialize(this,
                   {
                       {Phase::WalkToServingTable, &Self::WalkToServingTableEnter, &Self::WalkToServingTableUpdate},
                       {Phase::TakingOrder, &Self::TakingOrderEnter, &Self::TakingOrderUpdate, &Self::TakingOrderExit},
                       {Phase::WalkToCustomer, &Self::WalkToCustomerEnter, &Self::WalkToCustomerUpdate},
                       {Phase::GiveItemToCustomer, &Self::GiveItemToCustomerEnter, &Self::GiveItemToCustomerUpdate},
                   });
    // The spots go in as member pointers, not values, because startShiftPos is only filled later,
    // by GoAndStandbyAtPos.
    AddSharedStates(fsm, this, &Self::startShiftPos, Phase::Idle, &Self::standByPos);
}

void StaffServer::Init() {
    BusinessStaffBaseClass::Init();
    // The first frame looks the table up as well; until one of them finds it, CheckForReadyOrder
    // reports no order.
    if (!servingTable) {
        if (const auto kitchen = PundoSystem::Existing()) servingTable = kitchen->assemblingSystem->servingTable;
    }
    PlaceAfterInit(fsm);
    SetupMangkukVisual(false);
    tray->SetActive(false);
}

void StaffServer::RecalculateBasicUpgradeStat() {
    const StaffBasicUpgradeContainer* level = GetCurrUpgrade();
    if (!level) return;
    // One pace scales walking, running and the animation parameter, which keeps the legs in step
    // with the real speed.
    const float pace = level->statValueMultiplier / 100 * STAFF_SPEED_BONUS;
    WalkSpeed(walkSpeed * pace);
    RunSpeed(runSpeed * pace);
    if (_anim && _anim->animController) _anim->animController->SetFloat("MoveAnimSpeedMult", pace);
}

void StaffServer::LeaveDemo() {
    if (CurrentState() != Phase::Demo) return;
    if (IsOnShift() && CheckAll()) return;
    fsm.ChangeState(Phase::WalkToIdle);
}

// This does not set hasStartShift. GoAndStandbyAtPos does, so CheckAll gives the server no work in
// between.
void StaffServer::StartShift() {
    BusinessStaffBaseClass::StartShift();
    PlaceInTheMorning(fsm);
}

void StaffServer::EndShift() {
    BusinessStaffBaseClass::EndShift();
    Log::Info("End SHIFT");
    hasStartShift = false;
    SendOffTheMap(fsm);
    ResetStaff();
}

// Forgets every carried bowl without delivering it. Customers must be unsubscribed before the
// queue is cleared, or they would still call a server that no longer holds their order. The state
// is left for the caller to change.
void StaffServer::ResetStaff() {
    currentQueue = nullptr;
    hasOrderToDeliver = false;
    for (const Entry& entry : staffServerQueue) entry->Unsubscribe(this);
    staffServerQueue.clear();
    SetupMangkukVisual(false);
    tray->SetActive(false);
}

void StaffServer::ToggleIsResting() {
    BusinessStaffBaseClass::ToggleIsResting();
    SwitchRestAtSpot(fsm, hasStartShift, Phase::WalkToIdle);
}

// The argument is ignored, since IsOnShift asks the manager itself. The flag is set ahead of the
// early return so that a resting or demo member can be given work by CheckAll once that ends.
void StaffServer::GoAndStandbyAtPos(bool /*status*/) {
    hasStartShift = true;
    if (isResting || !IsOnShift() || CurrentState() == Phase::Demo) return;
    startShiftPos = standByPos;
    fsm.ChangeState(Phase::StartShift);
}

// Returns true when a new state has been started; on false the caller decides where the server
// goes. Fetching is asked first, but it refuses while bowls are carried, so a loaded server
// delivers everything before it returns to the table.
bool StaffServer::CheckAll() {
    if (!hasStartShift || IsDemo() || isResting) return false;
    return CheckForReadyOrder() || CheckForOrderToDeliver();
}

bool StaffServer::CheckForReadyOrder() {
    if (!servingTable || !servingTable->GetReadyOrder()) return false;
    if (!staffServerQueue.empty() || hasOrderToDeliver) return false;
    if (CurrentState() == Phase::WalkToServingTable || CurrentState() == Phase::TakingOrder) return false;
    targetPos = servingTable->staffPos;
    fsm.ChangeState(Phase::WalkToServingTable);
    return true;
}

void StaffServer::CheckIfReadyOrderExist() {
    if (!hasStartShift || IsDemo() || isResting || hasOrderToDeliver) return;
    if (!CheckForReadyOrder()) fsm.ChangeState(Phase::WalkToIdle);
}

// Fills the queue from what is ready now, which may differ from when the walk began. With five
// bowls ready an upgraded server takes min(5, 3) = 3, with two it takes 2, and one without the
// upgrade takes 1. With none ready the queue stays empty and TakingOrderUpdate sends the server
// back.
void StaffServer::DeciceOrderToTake() {
    const bool crowded = servingTable->ReadyOrderCount() > 1;
    std::vector<Ref<SceneObject>> taken;
    if (crowded) {
        taken = servingTable->GetCustomerOrder(true, isUpgraded ? std::min(servingTable->ReadyOrderCount(), 3) : 1);
    } else if (const Ref<SceneObject> bowl = servingTable->GetReadyOrder()) {
        taken = {bowl};
    }
    for (const Ref<SceneObject>& bowl : taken) {
        // The entry reads the bowl's properties and customer before the table is told that the
        // bowl is taken, so it does not depend on what the table then does with it.
        AddStaffOrderQueue(bowl->Get<PickablesScript>()->itemToPlace, bowl->Get<MangkukPundo>());
        servingTable->StaffTakeOrder(bowl);
    }
}

void StaffServer::AddStaffOrderQueue(Ref<BuildItem> order, Ref<MangkukPundo> bowl) {
    staffServerQueue.push_back(std::make_shared<StaffServerOrderQueue>(
        order, bowl->GetItemProperties(), bowl->OrderingCustomer,
        Callback<Ref<CustomerBaseClass>>(this, &StaffServer::OnCustomerServedOrRemoved)));
}

// Showing expects the queue to be filled already. Entry i goes to tray place i: with three entries
// and two places, the third lands on the single position. When the pool runs out, the remaining
// entries are still delivered, only unseen.
void StaffServer::SetupMangkukVisual(bool show) {
    if (!show) {
        for (const Ref<MangkukPundo>& bowl : holdedMangkuk) PutAway(bowl);
        return;
    }
    if (staffServerQueue.empty()) return;
    const int shown = isUpgraded ? Count(staffServerQueue) : 1;
    for (int i = 0; i < shown; ++i) {
        const Ref<MangkukPundo> bowl = GetAvailableMangkuk();
        if (!bowl) return;
        // Activating the bowl marks it as used; otherwise GetAvailableMangkuk would return the
        // same one for the next entry.
        bowl->Object()->SetActive(true);
        bowl->SetItemProperties(staffServerQueue[static_cast<size_t>(i)]->Property());
        bowl->AddBroth(false);
        const bool onTray = isUpgraded && i < Count(multipleMangkukPos);
        SetMangkukPos(bowl, onTray ? multipleMangkukPos[static_cast<size_t>(i)] : singularMangkukPos);
    }
}

// Bowls with equal properties look alike, so the first active match will do. The result can be
// null, which PutAway accepts.
Ref<MangkukPundo> StaffServer::GetMangkukPundo(const std::string& property) const {
    for (const Ref<MangkukPundo>& bowl : holdedMangkuk) {
        if (bowl->Object()->IsActiveSelf() && bowl->GetItemProperties() == property) return bowl;
    }
    return nullptr;
}

Ref<MangkukPundo> StaffServer::GetAvailableMangkuk() const {
    for (const Ref<MangkukPundo>& bowl : holdedMangkuk) {
        if (!bowl->Object()->IsActiveSelf()) return bowl;
    }
    return nullptr;
}

void StaffServer::SetMangkukPos(Ref<MangkukPundo> bowl, Ref<SceneObject> place) {
    bowl->Object()->SetParent(place, false);
    bowl->Object()->SetLocalPosition({});
    bowl->Object()->SetLocalEuler({});
}

void StaffServer::PutAway(Ref<MangkukPundo> bowl) const {
    if (!bowl) return;
    SetMangkukPos(bowl, mangkukObjectRoot);
    bowl->ResetMangkukVisual();
    bowl->Object()->SetActive(false);
}

// The entry passed in must not be a reference into staffServerQueue itself, because the erase
// shifts the elements it compares with. The bowl is looked up by property, not by entry.
void StaffServer::Drop(const Entry& entry) {
    entry->Unsubscribe(this);
    PutAway(GetMangkukPundo(entry->Property()));
    std::erase(staffServerQueue, entry);
}

// More than a query: when the customer is gone, it drops the entry and clears currentQueue. It
// needs a current entry, and leaves hasOrderToDeliver to the caller. A CustomerPundo must be alive
// and not walking back; for other customers a valid reference is enough.
bool StaffServer::IsCustomerStillExist() {
    const Ref<CustomerBaseClass> customer = currentQueue->Customer();
    const Ref<CustomerPundo> guest = customer.As<CustomerPundo>();
    if (customer && (!guest || (!guest->IsWalkingBack() && guest->IsAlive()))) return true;
    Drop(currentQueue);
    currentQueue = nullptr;
    return false;
}

bool StaffServer::CheckForOrderToDeliver() {
    if (staffServerQueue.empty() || hasOrderToDeliver) return false;
    currentQueue = staffServerQueue.front();
    if (!IsCustomerStillExist()) {
        // Each failed call has dropped one entry, so the recursion ends. If the first of two
        // customers is gone, the inner call starts on the second and returns true.
        if (CheckForOrderToDeliver()) return true;
        fsm.ChangeState(Phase::WalkToIdle);
        return false;
    }
    fsm.ChangeState(Phase::WalkToCustomer);
    hasOrderToDeliver = true;
    return true;
}

// A delivery under way goes on when another carried bowl's customer is gone.
void StaffServer::OnCustomerServedOrRemoved(Ref<CustomerBaseClass> customer) {
    bool found = false;
    // Walks over a copy, because Drop erases from the queue. The current entry is left for the
    // step below, which must also end the delivery.
    for (const Entry& entry : std::vector<Entry>(staffServerQueue)) {
        if (entry == currentQueue || entry->Customer() != customer) continue;
        Drop(entry);
        found = true;
    }
    if (currentQueue && currentQueue->Customer() == customer) {
        Drop(currentQueue);
        currentQueue = nullptr;
        hasOrderToDeliver = false;
        found = true;
    }
    // With bowls for three customers and the first being served, losing the second only shortens
    // the queue; the walk to the first is not redirected.
    if (!found || hasOrderToDeliver) return;
    if (!CheckAll() && CurrentState() != Phase::Idle) fsm.ChangeState(Phase::WalkToIdle);
}

// Moves the bowl from the tray to the hand position; the queue is untouched.
void StaffServer::StaffTryToGiveMangkuk() {
    if (!currentQueue) return;
    if (const auto bowl = GetMangkukPundo(currentQueue->Property())) SetMangkukPos(bowl, singularMangkukPos);
}

// Only hides the bowl. The order itself is given, and the entry removed, in
// GiveItemToCustomerUpdate.
void StaffServer::StaffGivenMangkuk() {
    if (currentQueue) PutAway(GetMangkukPundo(currentQueue->Property()));
}

void StaffServer::WalkToServingTableEnter() {
    BeginWalk(targetPos, false);
}

void StaffServer::WalkToServingTableUpdate() {
    if (!SettledAt(targetPos, true)) return;
    if (_anim) _anim->SetInteracting(true);
    fsm.ChangeState(Phase::TakingOrder);
}

void StaffServer::TakingOrderEnter() {
    timer = TAKING_ITEM_DURATION;
    if (_anim) _anim->SetInteracting(true);
    servingTable->SetUseByStaff(true);
}

void StaffServer::TakingOrderUpdate() {
    if (timer <= 0) return;
    timer -= Time::Delta();
    if (timer > 0) return;
    // The order matters: the visuals are built from the queue, and the delivery check may put some
    // of those bowls away again.
    DeciceOrderToTake();
    SetupMangkukVisual(true);
    if (!CheckForOrderToDeliver()) fsm.ChangeState(Phase::WalkToIdle);
}

void StaffServer::TakingOrderExit() {
    if (_anim) _anim->SetInteracting(false);
    servingTable->SetUseByStaff(false);
    // The tray appears only if bowls were really taken, so the queue has to be filled before this
    // state is left.
    if (isUpgraded && !staffServerQueue.empty()) tray->SetActive(true);
}

void StaffServer::WalkToCustomerEnter() {
    if (!currentQueue || !IsCustomerStillExist()) {
        hasOrderToDeliver = false;
        if (!CheckAll()) fsm.ChangeState(Phase::WalkToIdle);
        return;
    }
    timerWalk = 0;
    targetPos = currentQueue->Customer()->Object();
    SetDestinationToTarget(targetPos, false, false, WalkVariant());
}

int StaffServer::WalkVariant() const {
    return isUpgraded ? kTrayWalk : kBowlWalk;
}

// A customer who is gone without a word, destroyed, leaves the server to walk on to its standby spot and hand the bowl
// over there, to nobody.
void StaffServer::WalkToCustomerUpdate() {
    const Ref<SceneObject> goal = targetPos ? targetPos : standByPos;
    // Comparing with the current target avoids setting the same destination again every frame.
    if (!targetPos && Target() != standByPos) SetDestinationToTarget(standByPos, false, false, WalkVariant());
    if (!Arrived(goal, false, true)) return;
    StopMoving(false, true);
    fsm.ChangeState(Phase::GiveItemToCustomer);
}

void StaffServer::GiveItemToCustomerEnter() {
    timer = isUpgraded ? MULTIPLE_SERINVG_DURATION : SINGULAR_SERVING_DURATION;
    if (_anim) _anim->SetTalking(true, false, isUpgraded ? 1 : 0);
}

void StaffServer::GiveItemToCustomerUpdate() {
    if (timer <= 0) return;
    timer -= Time::Delta();
    if (timer > 0) return;
    if (_anim) _anim->PlayIdleStanding(true);
    if (currentQueue) {
        const Entry delivered = currentQueue;
        // Unsubscribed before the order is given, so that a served event raised by it cannot drop
        // this same entry through OnCustomerServedOrRemoved. The local copy keeps the entry alive
        // meanwhile.
        delivered->Unsubscribe(this);
        PutAway(GetMangkukPundo(delivered->Property()));
        delivered->GiveOrder();
        std::erase(staffServerQueue, delivered);
    }
    // Both are cleared first, as CheckForOrderToDeliver refuses while a delivery is marked.
    currentQueue = nullptr;
    hasOrderToDeliver = false;
    if (isResting) {
        // CheckAll would refuse a resting member, so the delivery check is asked directly: bowls
        // already carried are brought out before the rest begins.
        if (CheckForOrderToDeliver()) return;
        if (isUpgraded) tray->SetActive(false);
        fsm.ChangeState(Phase::WalkToRest);
        return;
    }
    if (CheckAll()) return;
    if (isUpgraded) tray->SetActive(false);
    fsm.ChangeState(Phase::WalkToIdle);
}

}  // namespace pundo
