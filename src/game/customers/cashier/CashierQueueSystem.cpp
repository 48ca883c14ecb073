/*
 * Runs the line at one cashier table. A customer first reserves a place, then joins the line on
 * arrival, and leaves it after paying or on giving up. Joining and leaving both end in
 * UpdateCustomerQueuePosition, which picks the customer to serve, refreshes the receipt, moves
 * everyone to their spots and tells the listeners. The upgrade tier of the cashier sets how many
 * customers the table takes.
 */
#include "game/customers/cashier/CashierQueueSystem.h"

#include "game/customers/cashier/CashierSystem.h"
#include "game/customers/cashier/EventCashierManager.h"
#include "game/customers/dine_in/CustomerPundo.h"
#include "game/framework/GameManager.h"
#include "game/progression/BusinessFeatureIDEnum.h"
#include "game/progression/upgrades/BusinessUpgradeManager.h"

namespace pundo {

namespace {

// A floor for the walking speed, so that a speed of 0 does not divide by zero: 2 metres then take
// 20 seconds.
constexpr float kSlowestStep = 0.1f;  // metres a second

// Empty references are left out, so the count holds even when Purge has not run yet.
int CountExisting(const std::vector<Ref<CustomerPundo>>& customers) {
    return Count(customers) - static_cast<int>(std::count(customers.begin(), customers.end(), Ref<CustomerPundo>()));
}

void SnapToPosition(CustomerPundo& customer, const SceneObject& spot) {
    const float seconds = Distance(customer.Position(), spot.Position()) / std::max(customer.walkSpeed, kSlowestStep);
    // Stops a move that is still under way, which would otherwise pull the customer towards its
    // former spot.
    Tween::CancelAll(customer.Object());
    Tween::Move(customer.Object(), spot.Position(), seconds);
    Tween::Rotate(customer.Object(), spot.Euler(), seconds);
}

}  // namespace

void CashierQueueSystem::Describe(Type<CashierQueueSystem>& type) {
    type.Field("cashierSystem", &CashierQueueSystem::cashierSystem).Required();
    type.Field("queuePoints", &CashierQueueSystem::queuePoints);
}

void CashierQueueSystem::OnCreate() {
    GameManager::WaitUntilInitialize({this, &CashierQueueSystem::Init});
}

void CashierQueueSystem::Init() {
    if (const auto upgrades = BusinessUpgradeManager::Existing()) {
        upgrades->OnFeatureUpgraded.Add(this, &CashierQueueSystem::CashierUpgradedListener);
    }
    cashierSystem->eventCashierManager->OnTransactionSuccess.Add(this, &CashierQueueSystem::HandleTransactionSuccess);
    currentQueueTier = GetCurrentCashierTier();
}

void CashierQueueSystem::CashierUpgradedListener(BusinessFeatureIDEnum feature) {
    if (feature != BusinessFeatureIDEnum::Cashier) return;
    currentQueueTier = GetCurrentCashierTier();
    // The line is unchanged, but the room in it is not, so listeners have to look again.
    cashierSystem->eventCashierManager->OnQueueUpdate.Raise();
}

int CashierQueueSystem::GetCurrentCashierTier() const {
    const Ref<BusinessUpgradeManager> upgrades = BusinessUpgradeManager::Existing();
    // Without an upgrade manager the tier stays as it is; the initial 1 means 5 places.
    return upgrades ? upgrades->GetFeatureCurrTier(BusinessFeatureIDEnum::Cashier) : currentQueueTier;
}

int CashierQueueSystem::maxQueueAmt() const {
    // Tiers outside the table take its nearest end: tier 9 reads index 6, which is 12 places.
    return maxQueueByTier.at(Clamp(currentQueueTier, 0, Count(maxQueueByTier) - 1));
}

int CashierQueueSystem::GetCustQueueingAmt() const {
    return CountExisting(customerOnQueue) + CountExisting(customerReserveQueue);
}

bool CashierQueueSystem::IsCustFirstQueue(Ref<CustomerPundo> customer) const {
    return !customerOnQueue.empty() && customerOnQueue.front() == customer;
}

bool CashierQueueSystem::IsThisCustomerToServe(Ref<CustomerBaseClass> customer) const {
    return customerToServe && customerToServe == customer;
}

void CashierQueueSystem::Purge() {
    std::erase(customerOnQueue, Ref<CustomerPundo>());
    std::erase(customerReserveQueue, Ref<CustomerPundo>());
}

Ref<SceneObject> CashierQueueSystem::Spot(int index) const {
    // Customers beyond the last point share it: with 4 points, index 6 becomes 3. A table without
    // points offers its own position.
    return queuePoints.empty() ? Object() : queuePoints.at(std::min(index, Count(queuePoints) - 1));
}

Ref<SceneObject> CashierQueueSystem::GetQueuePos(Ref<CustomerPundo> customer) {
    Purge();
    const int index = IndexOf(customerOnQueue, customer);
    // With 3 customers standing, a newcomer gets index 3. Reservations do not move that spot back.
    return Spot(index >= 0 ? index : Count(customerOnQueue));
}

void CashierQueueSystem::ReserveQueue(Ref<CustomerPundo> customer) {
    // Holds a place from the moment the customer sets out, so that IsFull already counts it.
    // AddQueue or RemoveCustomerFromQueue must end the reservation.
    customerReserveQueue.push_back(customer);
}

void CashierQueueSystem::AddQueue(Ref<CustomerPundo> customer) {
    // Without this the customer would count twice, once as reserved and once as standing.
    RemoveFirst(customerReserveQueue, customer);
    customerOnQueue.push_back(customer);
    UpdateCustomerQueuePosition();
}

void CashierQueueSystem::UpdateCustomerQueuePosition() {
    Purge();
    // Must precede RefreshReceipt, which reads customerToServe to decide whether the receipt
    // shows.
    customerToServe = customerOnQueue.empty() ? nullptr : customerOnQueue.front();
    cashierSystem->RefreshReceipt();
    if (customerToServe) cashierSystem->eventCashierManager->OnCustomerWaitingPayment();
    for (int index = 0; index < Count(customerOnQueue); ++index) {
        SnapToPosition(*customerOnQueue[index], *Spot(index));
        customerOnQueue[index]->UpdateCustomerOnCahshierQueuePosition();
    }
    cashierSystem->eventCashierManager->OnQueueUpdate.Raise();
}

void CashierQueueSystem::HandleTransactionSuccess() {
    if (customerToServe) customerToServe->PaymentListener();
}

void CashierQueueSystem::RemoveCustomerFromQueue() {
    // The next in line becomes the one to serve, but the open transaction keeps the receipt hidden
    // until ResetTransaction.
    RemoveFirst(customerOnQueue, customerToServe);
    UpdateCustomerQueuePosition();
}

void CashierQueueSystem::RemoveCustomerFromQueue(Ref<CustomerPundo> customer) {
    if (!RemoveFirst(customerOnQueue, customer) && !RemoveFirst(customerReserveQueue, customer)) return;
    // Compared before the update below, which puts the next customer into customerToServe.
    if (customer == customerToServe) cashierSystem->ResetTransaction();
    UpdateCustomerQueuePosition();
}

void CashierQueueSystem::DismissCustomers() {
    Purge();
    // A copy, because the reset clears both lists. They are emptied before the customers are told,
    // so whatever a customer does in answer meets an empty line.
    std::vector<Ref<CustomerPundo>> everyone = customerOnQueue;
    everyone.insert(everyone.end(), customerReserveQueue.begin(), customerReserveQueue.end());
    ResetCustomerQueue();
    for (const Ref<CustomerPundo>& customer : everyone) customer->OnCashierTakenAway();
}

void CashierQueueSystem::ResetCustomerQueue() {
    // Tells neither the customers nor the listeners of OnQueueUpdate; a caller that needs them to
    // know must see to it, as DismissCustomers does.
    customerToServe = nullptr;
    customerOnQueue.clear();
    customerReserveQueue.clear();
}

}  // namespace pundo
