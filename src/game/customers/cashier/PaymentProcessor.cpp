#include "game/customers/cashier/PaymentProcessor.h"

#include "game/customers/cashier/CashierSystem.h"
#include "game/customers/cashier/EventCashierManager.h"

namespace pundo {

void PaymentProcessor::Describe(Type<PaymentProcessor>& type) {
    type.Field("cashierSystem", &PaymentProcessor::cashierSystem).Required();
}

void PaymentProcessor::ProcessPayment(PaymentMethod, float total) {
    expectedAmount = total;
    cashierSystem->eventCashierManager->TriggerTransactionSuccess();
}

}  // namespace pundo
