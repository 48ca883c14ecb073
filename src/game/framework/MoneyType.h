#pragma once

namespace pundo {

// Lp is the main money. CustBoost only names the customer-boost tokens in icons and texts.
enum class MoneyType { Lp, Crystal, Ticket, BuildingMaterial, CustBoost };

}  // namespace pundo
