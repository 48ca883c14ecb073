#include "game/kitchen/orders/OrderTicket.h"

#include "engine/core/Time.h"
#include "game/customers/dine_in/CustomerPundo.h"

namespace pundo {

int OrderTicket::CustomerNumber() const {
    return customer ? customer->custNum : -1;
}

std::optional<float> OrderTicket::Patience() const {
    if (const auto guest = customer.As<CustomerPundo>()) return guest->currPatience / guest->patience;
    return std::nullopt;
}

void OrderTicket::UpdateElapsedTime() {
    TicketElapsedTime += Time::Delta();
}

}  // namespace pundo
