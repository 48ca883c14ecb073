#pragma once

namespace pundo {

// In notes, by card, or by QR code.
enum class PaymentMethod { Cash, Credit, Qris };

}  // namespace pundo
