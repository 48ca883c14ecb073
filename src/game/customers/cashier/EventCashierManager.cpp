/*
 * Holds the bill and the received amount of one table, tells listeners when either changes, and
 * runs the closing steps of a sale. Those steps go from the notice and sound to the success event,
 * then to the reset of the cashier.
 */
#include "game/customers/cashier/EventCashierManager.h"

#include "game/customers/cashier/CashierManager.h"
#include "game/customers/cashier/CashierSystem.h"
#include "game/framework/audio/AudioManager.h"
#include "game/progression/Ledger.h"
#include "game/quests/Tutorials.h"
#include "game/ui/notices/Notices.h"

namespace pundo {

namespace {

float RoundToCents(float amount) {
    // Goes through whole cents in double precision: 12.346 becomes 1235 cents, then 12.35. In the
    // default rounding mode a tie goes to the even cent, so 0.125 gives 0.12.
    return static_cast<float>(std::nearbyint(amount * 100.0) / 100);
}

}  // namespace

void EventCashierManager::Describe(Type<EventCashierManager>& type) {
    type.Field("cashierSystem", &EventCashierManager::cashierSystem).Required();
    type.Field("OnTransactionSuccess", &EventCashierManager::OnTransactionSuccess);
    type.Field("OnQueueUpdate", &EventCashierManager::OnQueueUpdate);
}

void EventCashierManager::SetTotal(float total) {
    totalPrice = RoundToCents(total);
    // Raised after the store, so a listener that calls GetTotal already gets the new bill.
    OnTotalUpdated.Raise(total);
}

void EventCashierManager::SetReceivedAmount(float amount) {
    receivedAmount = RoundToCents(amount);
    OnReceivedlUpdated.Raise(amount);
}

void EventCashierManager::TriggerTransactionSuccess() {
    Ledger::AddChallenges(BusinessTierObjTypeEnum::ServeCustomerCashier);
    // The HUD is hidden at the table, which would stop the notice.
    Notify("popup-transaction-success", {.bypassStopNotify = CashierManager::IsPlayerAtCashier()});
    AudioManager::Instance()->PlaySFXAtPoint("Buy", cashierSystem->defaultCashierPos->Position());
    OnTransactionSuccess.Raise();
    // Comes after the event, so listeners run while the transaction is still open.
    cashierSystem->ResetTransaction();

    if (!Tutorials::Await(Deed::PaymentCompleted)) return;
    cashierSystem->DeinteractToCashierTable();
    Tutorials::Report(Deed::PaymentCompleted);
}

}  // namespace pundo
