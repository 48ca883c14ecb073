#include "game/customers/cashier/PaymentObject.h"

#include "engine/render/effects/Outline.h"
#include "game/customers/cashier/CashierSystem.h"
#include "game/framework/audio/AudioManager.h"

namespace pundo {

void PaymentObject::Describe(Type<PaymentObject>& type) {
    type.Field("cashierSystem", &PaymentObject::cashierSystem).Required();
    type.Field("paymentMethod", &PaymentObject::paymentMethod);
    type.Field("outline", &PaymentObject::outline).Required();
}

void PaymentObject::Activate() {
    isActive = true;
    SetActive(true);
    outline->FadeIn();
}

void PaymentObject::Deactivate() {
    isActive = false;
    SetActive(false);
}

void PaymentObject::TakePay() {
    if (!isActive) return;
    // Before the click: that closes the sale, which clears the mark for the next one.
    cashierSystem->hasTakingPayment = true;
    OnPaymentClicked.Raise(paymentMethod);
    PlaySFX("Interact");
    // TODO(customers): on the PC scheme, Cash opens the register's drawer, and Credit enters the card terminal and
    // hides the crosshair under the source "cashier"
}

}  // namespace pundo
