#pragma once

#include <vector>

#include "game/customers/CustomerBaseClass.h"
#include "game/events/core/GameEvent.h"
#include "game/events/warnings/PermanentNotifyManager.h"

namespace pundo {

// Marks one customer in the store as one who will run off without paying. The event itself stays idle: while the
// marked customer is about, it is simply not available.
class EventCustomerKabur : public GameEvent {
public:
    static void Describe(Type<EventCustomerKabur>& type);

    bool IsEventAvailable() override;
    void ExecuteEvent() override;
    void ResetEvent() override;

    // One of the customers in the store of the affected kinds, at random; none when there is none.
    Ref<CustomerBaseClass> GetCustomerOnStore() const;
    bool HasCustomerOnStore() const;
    bool SetCustomerAsObstacle();
    // The marked customer was caught, or is gone, as `how` says; the player is told of a runaway whose warning stands.
    void ClearEventCustomer(EventEnding how);

    bool HasEventCustomer() const { return _currentlyHasEventCustomer; }

    std::vector<CustomerCategory> affectedCustomer;
    int _failToGetCustomerCount = 0;  // kept from one execution to the next

private:
    void ForgetEventCustomer();
    static constexpr int kMostRetries = 10;  // tries

    bool _currentlyHasEventCustomer = false;
};

}  // namespace pundo
