#include "game/kitchen/orders/OrderTicket.h"

#include "engine/core/Time.h"
#include "game/customers/dine_in/CustomerPundo.h"

namespace pundo {

Ref<CustomerPundo> OrderTicket::Guest() const {
    return customer.As<CustomerPundo>();
}

int OrderTicket::CustomerNumber() const {
    return customer ? customer->custNum : -1;
}

std::optional<float> OrderTicket::Patience() const {
    if (const auto guest = Guest()) return guest->CurrentPatience / guest->Patience;
    return std::nullopt;
}

void OrderTicket::UpdateElapsedTime() {
    TicketElapsedTime += Time::Delta();
}

}  // namespace pundo
