#pragma once

namespace pundo {

// Why a customer is unhappy.
enum class CustomerComplaint {
    None,
    WrongOrder,
    OutOfPatience,
    ExpensivePrice,
    AnnoyedByFly,
    AnnoyedByArsonistKid,
    AnnoyedByPyromaniacLady,
    AnnoyedByBombi,
    AnnoyedByThief,
    AnnoyedByTuyul,
    AnnoyedByKunti,
    InteruptWhileSitting,
};

}  // namespace pundo
