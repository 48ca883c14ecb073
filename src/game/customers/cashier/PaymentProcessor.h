#pragma once

#include "engine/scene/Component.h"
#include "game/customers/cashier/PaymentMethod.h"

namespace pundo {

class CashierSystem;

// Settles the bill of one cashier table.
class PaymentProcessor : public Component {
public:
    static void Describe(Type<PaymentProcessor>& type);

    // Closes the sale at once, whatever the method.
    void ProcessPayment(PaymentMethod method, float total);

    float expectedAmount = 0;  // Lp

private:
    Ref<CashierSystem> cashierSystem;
};

}  // namespace pundo
