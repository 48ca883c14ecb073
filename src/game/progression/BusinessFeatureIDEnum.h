#pragma once

namespace pundo {

// What the business can unlock and upgrade. Saves hold the numbers.
enum class BusinessFeatureIDEnum {
    TakeAway,
    RakKaldu,
    PotKaldu,
    MejaPesan,
    GerobakPundo,
    Cashier,
    Drink,
    Land,
    Pole,
    Bag,
    Kerupuk
};

}  // namespace pundo
