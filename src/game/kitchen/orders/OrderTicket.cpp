#include "game/kitchen/orders/OrderTicket.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "game/customers/CustomerData.h"
#include "game/customers/dine_in/CustomerPundo.h"
#include "game/customers/take_away/CustomerTakeAway.h"

namespace pundo {

Ref<CustomerPundo> OrderTicket::Guest() const {
    return customer.As<CustomerPundo>();
}

int OrderTicket::CustomerNumber() const {
    return customer ? customer->custNum : -1;
}

std::optional<float> OrderTicket::Patience() const {
    if (const auto guest = Guest()) return guest->CurrentPatience / guest->Patience;
    // A take-away customer counts down from its data's patience; the tutorial and the broth may give it more.
    const auto collector = customer.As<CustomerTakeAway>();
    if (collector && collector->stat && collector->stat->patience > 0) {
        return std::clamp(collector->Patience / collector->stat->patience, 0.0f, 1.0f);
    }
    return std::nullopt;
}

void OrderTicket::UpdateElapsedTime() {
    TicketElapsedTime += Time::Delta();
}

}  // namespace pundo
