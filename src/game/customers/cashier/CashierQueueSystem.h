#pragma once

#include "engine/scene/Component.h"

namespace pundo {

class CashierSystem;
class CustomerBaseClass;
class CustomerPundo;
enum class BusinessFeatureIDEnum;

// The line at one cashier table: those who stand in it, those on their way to it, and the one being served.
class CashierQueueSystem : public Component {
public:
    static constexpr std::array maxQueueByTier{4, 5, 6, 7, 8, 10, 12};

    static void Describe(Type<CashierQueueSystem>& type);

    int maxQueueAmt() const;
    // Those on their way count too.
    int GetCustQueueingAmt() const;
    int GetQueueEmptyAmt() const { return maxQueueAmt() - GetCustQueueingAmt(); }
    bool IsFull() const { return GetQueueEmptyAmt() <= 0; }
    bool IsCustQueueing() const { return GetCustQueueingAmt() > 0; }
    bool IsCustFirstQueue(Ref<CustomerPundo> customer) const;
    bool IsThisCustomerToServe(Ref<CustomerBaseClass> customer) const;

    // Its own spot, or for a newcomer the one behind the last.
    Ref<SceneObject> GetQueuePos(Ref<CustomerPundo> customer);
    void ReserveQueue(Ref<CustomerPundo> customer);
    void AddQueue(Ref<CustomerPundo> customer);
    // It has paid. The sale is still being closed.
    void RemoveCustomerFromQueue();
    // It is leaving without having paid, from wherever it was. A payment that it had begun is cancelled.
    void RemoveCustomerFromQueue(Ref<CustomerPundo> customer);
    // The table is being taken away: everyone looks for another.
    void DismissCustomers();
    void ResetCustomerQueue();

    Ref<CustomerPundo> customerToServe;
    std::vector<Ref<CustomerPundo>> customerOnQueue;  // front first

private:
    void OnCreate() override;
    void Init();
    void CashierUpgradedListener(BusinessFeatureIDEnum feature);
    int GetCurrentCashierTier() const;
    void HandleTransactionSuccess();
    void Purge();
    void UpdateCustomerQueuePosition();
    Ref<SceneObject> Spot(int index) const;

    Ref<CashierSystem> cashierSystem;
    std::vector<Ref<SceneObject>> queuePoints;
    std::vector<Ref<CustomerPundo>> customerReserveQueue;
    int currentQueueTier = 1;  // the cashier's upgrade tier
};

}  // namespace pundo
