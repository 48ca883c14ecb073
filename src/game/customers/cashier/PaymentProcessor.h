#pragma once

#include "engine/core/Event.h"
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

    // Hands a sufficient amount to the register, which then awaits the change.
    void HandleCashPayment(float amountGiven, float total);
    // Listeners for the card terminal and the QR scanner. Each serves one payment and then removes itself.
    void HandleCreditPayment(float amount);
    void HandleQrisPayment();

    float expectedAmount = 0;  // Lp
    Event<> OnPaymentSuccess;
    Event<float> OnChangeDue;

private:
    void Succeed();

    Ref<CashierSystem> cashierSystem;
};

}  // namespace pundo
