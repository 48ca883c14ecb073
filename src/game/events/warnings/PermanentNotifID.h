/*
 * Lists the keys by which PermanentNotifyManager counts the standing warnings and finds the
 * configuration of each.
 */
#pragma once

namespace pundo {

// The standing warnings.
enum class PermanentNotifID {
    EmployeCommotion,
    ThiefSpotted,
    NinjaThiefSpotted,
    BocilSpotted,
    BombiSpotted,
    PhoneTalkerSpotted,
    CustomerAtCashier,
    ShelfEmpty,
    PervertedKidSpotted,
    ArsonistKid,
    PyromaniacLady,
    Kunti,
    Tuyul,
    BowlThief,
    StockThief,
    ItemThief,
    Lalat,
    CustomerNotPay,
    CartOutOfStock,
};

}  // namespace pundo
