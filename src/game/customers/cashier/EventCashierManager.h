#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace pundo {

class CashierSystem;

// The open bill of one cashier table, and the events that its parts listen to.
class EventCashierManager : public Component {
public:
    static void Describe(Type<EventCashierManager>& type);

    // Both keep two decimals, and pass the amount on as it was given.
    void SetTotal(float total);
    void SetReceivedAmount(float amount);
    float GetTotal() const { return totalPrice; }
    float GetReceivedAmount() const { return receivedAmount; }

    void OnCustomerWaitingPayment() { OnWaitingPayment.Raise(); }
    // Closes the sale: the customer pays and goes, and the table is ready for the next.
    void TriggerTransactionSuccess();

    Event<float> OnTotalUpdated;
    Event<float> OnReceivedlUpdated;
    Event<> OnWaitingPayment;
    Event<> OnTransactionSuccess;
    Event<> OnQueueUpdate;

private:
    Ref<CashierSystem> cashierSystem;
    float totalPrice = 0;      // Lp
    float receivedAmount = 0;  // Lp
};

}  // namespace pundo
