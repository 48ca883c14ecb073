#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "game/framework/Singleton.h"
#include "game/kitchen/orders/OrderTicket.h"

namespace pundo {

class HotItemPyromaniacInteract;
class PundoAssemblingSystem;
class Refrigerator;
class UIBrothEffect;
enum class InventoryTypeEnum;

// The kitchen's order book, and the way to its assembling station.
class PundoSystem : public SceneInstance<PundoSystem> {
public:
    static void Describe(Type<PundoSystem>& type);

    void AddOrderTicket(Ref<CustomerBaseClass> customer);
    void SelectOrder(OrderTicketPtr ticket) { SelectedOrder = std::move(ticket); }
    // Cancel a ticket, or close it as served. Both select the first that is left, and ignore one that is not listed.
    void RemoveOrderTicket(OrderTicketPtr ticket);
    void FinishOrderTicket(OrderTicketPtr ticket);
    void CheckForFastOrder(const OrderTicket& ticket, bool correctOrder) const;

    bool HasOrderTicket() const { return !orders.empty(); }
    // By the customer's number; null when there is none.
    OrderTicketPtr GetOrderTicket(Ref<CustomerBaseClass> customer) const;
    std::vector<OrderTicketPtr> GetCustomerOrder(bool includeSelected) const;
    OrderTicketPtr GetFirstOrderInQueue() const { return orders.at(0); }

    int MaxIngredientSlot() const;
    int UnlockIngredientCount() const;

    // Forgets the tickets, clears the serving table and turns every bowl that is left stale.
    void OnDayChange();

    // The stall's pot.
    void AddBroth(Ref<SceneObject> broth);
    void TakeBroth();
    void SetTakeBrothInteraction();

    void AddRefrigerator(Ref<Refrigerator> fridge);
    void RemoveRefrigerator(Ref<Refrigerator> fridge);

    Ref<PundoAssemblingSystem> assemblingSystem;
    Ref<HotItemPyromaniacInteract> hotItem;  // what the fire lady lights on the cart
    Ref<SceneObject> assemblingStaffPos;
    Ref<UIBrothEffect> uiEffect;
    std::vector<Ref<Refrigerator>> refrigerators;  // those that stand where they may
    std::vector<OrderTicketPtr> orders;            // oldest first
    OrderTicketPtr SelectedOrder;                  // the one that the station assembles for
    Event<OrderTicketPtr> onOrderAdded, onOrderRemove, onOrderFinish;

private:
    void OnCreate() override;
    void OnFrame() override;

    void CloseTicket(const OrderTicketPtr& ticket, const Event<OrderTicketPtr>& announcement);
    void OnBusinessOpenChanged(bool isOpen);
    void ResetOrderList();
    void ChangeToPundoBasi();
    // Each answers whether it replaced any.
    bool ChangeToPundoBasiInInventory(InventoryTypeEnum inventory);
    bool ChangeToPundoBasiInWorld();
    Routine WaitToAddPundoBasiToHand();

    float fastOrderTime = 20;  // seconds
    Ref<BuildItem> _pundoBasiBuildItem;
    Ref<SceneObject> takeBrothInteraction;
};

}  // namespace pundo
