#pragma once

#include <memory>
#include <optional>

#include "engine/core/Ref.h"

namespace pundo {

class BuildItem;
class CustomerBaseClass;
class CustomerPundo;

enum class RestoOrderType { DineIN, TakeAway };

// One open order. Only the order system makes them.
struct OrderTicket {
    // The customer, if it dines in.
    Ref<CustomerPundo> Guest() const;
    // -1 once the customer is gone.
    int CustomerNumber() const;
    // What is left of the customer's patience, in 0..1; none for a customer who has none.
    std::optional<float> Patience() const;
    void UpdateElapsedTime();

    Ref<BuildItem> order;
    Ref<CustomerBaseClass> customer;
    RestoOrderType orderType = RestoOrderType::DineIN;
    float TicketElapsedTime = 0;  // seconds
};

// Screens and staff may keep a ticket after it has left the list.
using OrderTicketPtr = std::shared_ptr<OrderTicket>;

}  // namespace pundo
