/*
 * Picks a customer in the store and marks him as one who will not pay. IsEventAvailable lets the
 * event through while nobody is marked and a customer of a listed category is present;
 * ExecuteEvent then draws until a mark succeeds or the retries run out. _currentlyHasEventCustomer
 * blocks further executions until ClearEventCustomer or ResetEvent lets the customer go.
 */
#include "game/events/kinds/EventCustomerKabur.h"

#include "game/customers/dine_in/CustomerPundo.h"
#include "game/customers/spawning/CustomerSpawner.h"
#include "game/customers/take_away/CustomerTakeAway.h"
#include "game/events/core/EventDice.h"
#include "game/events/warnings/PermanentNotifyManager.h"

namespace pundo {

void EventCustomerKabur::Describe(Type<EventCustomerKabur>& type) {
    type.Base<GameEvent>();
    type.Field("affectedCustomer", &EventCustomerKabur::affectedCustomer);
}

bool EventCustomerKabur::IsEventAvailable() {
    // The conditions are tested in order and stop at the first that fails, so the customer lists
    // are fetched last, and only when the rest allows the event.
    return IsOpenStateAvailable() && IsTimeOfDayAvailable() && !_currentlyHasEventCustomer && HasCustomerOnStore();
}

// Whether GetCustomerOnStore would find one, without drawing: the test runs every frame.
bool EventCustomerKabur::HasCustomerOnStore() const {
    const auto spawner = CustomerSpawner::Existing();
    if (!spawner) return false;
    return (Contains(affectedCustomer, CustomerCategory::CustomerPundo) &&
            !spawner->GetCustomerOnStore<CustomerPundo>().empty()) ||
           (Contains(affectedCustomer, CustomerCategory::CustomerTakeAway) &&
            !spawner->GetCustomerOnStore<CustomerTakeAway>().empty());
}

Ref<CustomerBaseClass> EventCustomerKabur::GetCustomerOnStore() const {
    const auto spawner = CustomerSpawner::Existing();
    if (!spawner) return {};
    // Both kinds go into one list, so the draw is among customers and not first between kinds:
    // three diners and one visitor make four entries.
    std::vector<Ref<CustomerBaseClass>> inStore;
    if (Contains(affectedCustomer, CustomerCategory::CustomerPundo)) {
        for (const auto& diner : spawner->GetCustomerOnStore<CustomerPundo>()) inStore.push_back(diner);
    }
    if (Contains(affectedCustomer, CustomerCategory::CustomerTakeAway)) {
        for (const auto& visitor : spawner->GetCustomerOnStore<CustomerTakeAway>()) inStore.push_back(visitor);
    }
    return inStore.empty() ? Ref<CustomerBaseClass>{} : EventDice::Pick(inStore);
}

// A failed mark tries again at once, up to a bound that carries over from earlier executions.
void EventCustomerKabur::ExecuteEvent() {
    while (!SetCustomerAsObstacle()) {
        // Each round draws afresh, so a later one may hit a customer in a suitable state. The
        // count is tested before it is raised: starting from 0 with a bound of 3, the fifth
        // failure gives up and sets the count back to 0.
        if (_failToGetCustomerCount > kMostRetries) {
            _failToGetCustomerCount = 0;
            return;
        }
        ++_failToGetCustomerCount;
    }
}

bool EventCustomerKabur::SetCustomerAsObstacle() {
    const Ref<CustomerBaseClass> customer = GetCustomerOnStore();
    if (!customer) return false;
    using Diner = CustomerPundo::CustomerState;
    using Visitor = CustomerTakeAway::CustomerState;
    if (auto* diner = dynamic_cast<CustomerPundo*>(customer.Get())) {
        const Diner state = diner->CurrentState();
        // A customer in another state is turned down before anything is changed, so a failed
        // attempt leaves no mark behind.
        if (state != Diner::WalkToSeat && state != Diner::WaitForOrder && state != Diner::Eat) return false;
        diner->IsNotPaying = true;
    } else if (auto* visitor = dynamic_cast<CustomerTakeAway*>(customer.Get())) {
        const Visitor state = visitor->CurrentState();
        if (state != Visitor::WaitForOrder && state != Visitor::WalkToQueuePos) return false;
        visitor->IsNotPaying = true;
    } else {
        return false;
    }
    _currentlyHasEventCustomer = true;
    return true;
}

void EventCustomerKabur::ClearEventCustomer(EventEnding how) {
    const auto warnings = PermanentNotifyManager::Existing();
    // Tested before ForgetEventCustomer takes the warning down. A customer whose warning was not
    // showing is let go without an ending being reported.
    if (warnings && warnings->IsNotifyCurrentlyShowing(PermanentNotifID::CustomerNotPay))
        TellEventEnded(PermanentNotifID::CustomerNotPay, how);
    ForgetEventCustomer();
}

void EventCustomerKabur::ForgetEventCustomer() {
    _currentlyHasEventCustomer = false;
    if (const auto warnings = PermanentNotifyManager::Existing())
        warnings->RemoveNotify(PermanentNotifID::CustomerNotPay);
}

void EventCustomerKabur::ResetEvent() {
    GameEvent::ResetEvent();
    // Goes round ClearEventCustomer, so the reset frees the event for another customer without
    // reporting how this one ended.
    ForgetEventCustomer();
}

}  // namespace pundo
