/*
 * Numbers the business counters implicitly, from CurrentDay as 0 to ServeDrinkToCustomer as 24, so
 * a new one belongs at the end: inserted earlier, it would shift what stored numbers mean.
 */
#pragma once

namespace pundo {

// What the business counts. Saves hold the numbers.
enum class BusinessStatTypeEnum {
    CurrentDay,
    MoneyGained,
    TipGained,
    RegularCustServed,
    GoPundoCustServed,
    ArsonistKid,
    PyromaniacLady,
    Bombi,
    CustomerKabur,
    ItemThief,
    BowlThief,
    StockThief,
    Tuyul,
    Kunti,
    PentunganUsed,
    TrashBagUsed,
    KipasAnginUsed,
    JualPundoEarned,
    GoPundoEarned,
    JualMinumanEarned,
    JualKerupukEarned,
    PundoSold,
    DrinkSold,
    KerupukSold,
    ServeDrinkToCustomer,
};

}  // namespace pundo
