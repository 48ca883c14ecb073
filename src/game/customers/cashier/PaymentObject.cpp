/*
 * Offers one kind of payment on the table and reacts when it is taken. Activate shows the object
 * and lets TakePay through; Deactivate hides it and blocks TakePay again. Taking it marks the
 * cashier system, opens a device where needed, then tells listeners which method was used.
 */
#include "game/customers/cashier/PaymentObject.h"

#include "engine/render/effects/Outline.h"
#include "game/customers/cashier/CashierSystem.h"
#include "game/customers/cashier/devices/CashRegisterUI.h"
#include "game/customers/cashier/devices/CreditPaymentUI.h"
#include "game/framework/audio/AudioManager.h"
#include "game/ui/hud/GameHud.h"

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
    // Checked here as well as hidden, so a call that arrives while nothing is offered changes no
    // state.
    if (!isActive) return;
    // Before the click: that closes the sale, which clears the mark and shuts the device again.
    cashierSystem->hasTakingPayment = true;
    // On mobile no device is opened from here. On PC a QR payment passes through OpenDevice
    // without effect.
    if (cashierSystem->deviceType == DeviceTypeEnum::PC) OpenDevice();
    OnPaymentClicked.Raise(paymentMethod);
    PlaySFX("Interact");
}

void PaymentObject::OpenDevice() const {
    if (paymentMethod == PaymentMethod::Cash) {
        cashierSystem->cashRegister->OpenCashDrawer();
    } else if (paymentMethod == PaymentMethod::Credit) {
        cashierSystem->creditPayment->InteractToEDC();
        GameHud::Existing()->SetCrosshair(false, "cashier");
    }
}

}  // namespace pundo
