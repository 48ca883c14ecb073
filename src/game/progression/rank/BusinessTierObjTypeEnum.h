#pragma once

namespace pundo {

// The kinds of rank challenge.
enum class BusinessTierObjTypeEnum {
    // Counters
    ServeCustomerPundoCorrectly,
    ServeCustomerCashier,
    ServeCustomerDrink,
    ServeCustomerKerupuk,
    EarnTips,
    CreatePundoFast,
    CreateKalduFast,
    // Levels to reach
    UpgradeGerobakPundo,
    UpgradePotKaldu,
    BeliTeknikMasakPundo,
    BeliTeknikBikinKaldu,
};

}  // namespace pundo
