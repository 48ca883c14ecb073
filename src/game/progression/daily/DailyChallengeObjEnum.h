#pragma once

namespace pundo {

// What a daily challenge can ask for. Saves hold the numbers.
enum class DailyChallengeObjEnum {
    ServeCustomerPundoCorrectly,
    ServeCustomerCashier,
    ServeCustomerDrink,
    ServeCustomerKerupuk,
    EarnTips,
    CreatePundoFast,
    CreateKalduFast,
    KasihMakanBurung,
    HarvestTanaman,
    EarnScorePasarMalam,
    ServeCustomerGoPundo,
    CollectTrash,
    EarnMoney1Shift,
};

}  // namespace pundo
