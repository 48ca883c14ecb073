/*
 * Matches the cards with the front of the kitchen's order list every frame, so card 0 shows order
 * 0 and later orders move up when one leaves.
 */
#include "game/kitchen/screen/OrderTicketsHUD.h"

#include "engine/data/Type.h"
#include "engine/ui/Text.h"
#include "game/kitchen/orders/PundoSystem.h"
#include "game/kitchen/screen/OrderEntries.h"

namespace pundo {

void OrderTicketsHUD::Describe(Type<OrderTicketsHUD>& type) {
    type.Field("cards", &OrderTicketsHUD::cards);
    type.Field("moreText", &OrderTicketsHUD::moreText).Required();
}

void OrderTicketsHUD::OnFrame() {
    const std::vector<OrderTicketPtr>& orders = PundoSystem::Instance()->orders;
    for (int i = 0; i < Count(cards); ++i) {
        const bool used = HasIndex(orders, i);
        cards[i]->SetActive(used);
        // Only a changed ticket is written, since SetOrderInfo also refills the patience bar.
        if (used && cards[i]->CustomerOrder != orders[i]) cards[i]->SetOrderInfo(orders[i]);
    }
    // With 3 cards, 5 orders give +2, while 2 orders give -1 and so no text.
    const int more = Count(orders) - Count(cards);
    moreText->SetText(more > 0 ? fmt::format("+{}", more) : "");
}

}  // namespace pundo
