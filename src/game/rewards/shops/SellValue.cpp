/*
 * Chooses between an item's own sell price and a tenth of its buy price: bought at 100, 150
 * becomes 10, 60 stays.
 */
#include "game/rewards/shops/SellValue.h"

#include "game/framework/ItemPrice.h"

namespace pundo {

float SellValue(const ItemPrice& price, bool zeroSellsForATenth) {
    const float tenth = price.BuyPrice() * 0.1f;
    const float sell = price.SellPrice();
    if (sell == 0) return zeroSellsForATenth ? tenth : 0;
    if (price.moneyTypeSell == price.moneyType && sell > price.BuyPrice()) return tenth;
    return sell;
}

}  // namespace pundo
