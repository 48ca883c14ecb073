#pragma once

namespace pundo {

struct ItemPrice;

// What an item fetches when sold. A sell price above the buy price in the same money would let a player buy and sell
// for profit, so it falls to a tenth of the buy price. At the sell bin a price of 0 sells for that tenth too.
float SellValue(const ItemPrice& price, bool zeroSellsForATenth);

}  // namespace pundo
