#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "game/customers/cashier/PaymentMethod.h"

namespace pundo {

class CashierSystem;
class Outline;

// The notes, card or phone that a customer holds out over the table.
class PaymentObject : public Component {
public:
    static void Describe(Type<PaymentObject>& type);

    void Activate();
    void Deactivate();
    bool IsOffered() const { return isActive; }
    void TakePay();

    Event<PaymentMethod> OnPaymentClicked;

private:
    void OpenDevice() const;

    Ref<CashierSystem> cashierSystem;
    PaymentMethod paymentMethod = PaymentMethod::Cash;
    Ref<Outline> outline;
    bool isActive = false;
};

}  // namespace pundo
