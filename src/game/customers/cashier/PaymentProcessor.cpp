/*
 * Decides when a payment settles the bill and then closes the sale through the event manager. Cash
 * only reaches the register here, while an accepted card amount or a QR scan closes the sale
 * directly. The card check compares against expectedAmount, which must hold the bill before an
 * amount is entered.
 */
#include "game/customers/cashier/PaymentProcessor.h"

#include "game/customers/cashier/CashierSystem.h"
#include "game/customers/cashier/EventCashierManager.h"
#include "game/customers/cashier/devices/CashRegisterUI.h"
#include "game/customers/cashier/devices/CreditPaymentUI.h"
#include "game/customers/cashier/devices/QrisMinigame.h"
#include "game/ui/notices/Notices.h"

namespace pundo {

void PaymentProcessor::Describe(Type<PaymentProcessor>& type) {
    type.Field("cashierSystem", &PaymentProcessor::cashierSystem).Required();
}

void PaymentProcessor::ProcessPayment(PaymentMethod, float total) {
    expectedAmount = total;
    cashierSystem->eventCashierManager->TriggerTransactionSuccess();
}

void PaymentProcessor::HandleCashPayment(float amountGiven, float total) {
    // Too little is dropped without an event. An exact amount goes on with a change of 0, and
    // 100000 for a bill of 87500 gives 12500.
    if (amountGiven < total) return;
    const float change = CashRegisterUI::RoundToTwoDecimals(amountGiven - total);
    OnChangeDue.Raise(change);
    cashierSystem->cashRegister->SetTotalAmount(amountGiven, total, change);
}

void PaymentProcessor::HandleCreditPayment(float amount) {
    cashierSystem->creditPayment->OnAmountEntered.Remove(this, &PaymentProcessor::HandleCreditPayment);
    // Compared with a tolerance, since float amounts may differ in their last digits.
    if (!Approximately(amount, expectedAmount)) return Refuse("popup-input-correct-price", {.bypassStopNotify = true});
    Succeed();
}

void PaymentProcessor::HandleQrisPayment() {
    cashierSystem->qrisMinigame->OnQrisScanned.Remove(this, &PaymentProcessor::HandleQrisPayment);
    Succeed();
}

void PaymentProcessor::Succeed() {
    // Announced first, because the next call resets the transaction.
    OnPaymentSuccess.Raise();
    cashierSystem->eventCashierManager->TriggerTransactionSuccess();
}

}  // namespace pundo
