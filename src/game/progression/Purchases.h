#pragma once

namespace pundo {

struct ItemPrice;

// The steps that every purchase of growth shares.
struct Purchases {
    // Asks about the money only, not the level or the rank.
    static bool CanAfford(const ItemPrice& price);
    // False, with the reason shown and the refusal sounded, when the player cannot.
    static bool Pay(const ItemPrice& price);
    // Saves, unless saving is refused for now, and rings the till.
    static void Conclude();
};

}  // namespace pundo
