/*
 * Holds the list of carried bowls and the state machine that works through it. The Check methods
 * pick the next state, the Enter and Update methods carry it out, and customer events may remove a
 * bowl in between. Entries are shared pointers, so the delivery under way can refer to the same
 * entry as the list and outlive its removal from there.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/framework/simpleFSM.h"
#include "game/staff/BusinessStaffBaseClass.h"

namespace pundo {

class BuildItem;
class CustomerBaseClass;
class MangkukPundo;
class ServingTable;

// One bowl that a server carries, and the customer it is for. While it is carried, the server hears when that
// customer is served by someone else, killed or leaves.
struct StaffServerOrderQueue {
    StaffServerOrderQueue(Ref<BuildItem> order, std::string property, Ref<CustomerBaseClass> customer,
                          Callback<Ref<CustomerBaseClass>> onGone);
    Ref<CustomerBaseClass> Customer() const { return customer; }
    const std::string& Property() const { return property; }
    void GiveOrder() const;
    void Unsubscribe(Ref<Entity> owner) const;

    // The order and property are kept from the moment the bowl leaves the table, so handing over
    // does not need the table's bowl any more.
    Ref<BuildItem> order;
    std::string property;
    Ref<CustomerBaseClass> customer;
};

// Carries the bowls from the serving table to the customers who ordered them, one at a time, or three on a tray once
// upgraded.
class StaffServer : public BusinessStaffBaseClass {
public:
    static constexpr float SINGULAR_SERVING_DURATION = 1.25f;  // seconds
    static constexpr float MULTIPLE_SERINVG_DURATION = 2.25f;  // seconds
    static constexpr float TAKING_ITEM_DURATION = 2;           // seconds

    enum class StaffState {
        StartShift,
        Demo,
        OffMap,
        Resting,
        WalkToRest,
        Idle,
        WalkToIdle,
        WalkToServingTable,
        TakingOrder,
        WalkToCustomer,
        GiveItemToCustomer
    };

    static void Describe(Type<StaffServer>& type);

    // True means that a new state was started; after false the caller chooses one.
    bool CheckAll();
    void CheckIfReadyOrderExist();
    void OnCustomerServedOrRemoved(Ref<CustomerBaseClass> customer);
    void GoAndStandbyAtPos(bool status);
    void StaffTryToGiveMangkuk();
    void StaffGivenMangkuk();

    void Init() override;
    void InitFSM() override;
    void StartShift() override;
    void EndShift() override;
    void RecalculateBasicUpgradeStat() override;
    void ToggleIsResting() override;

    StaffState CurrentState() const { return fsm.currentstate; }
    bool HasStartShift() const { return hasStartShift; }
    bool HasOrderToDeliver() const { return hasOrderToDeliver; }
    // Includes the bowl being delivered, which stays in the queue until it is handed over.
    int CarriedCount() const { return Count(staffServerQueue); }
    Ref<SceneObject> StandByPos() const { return standByPos; }

private:
    void LeaveDemo() override;
    using Entry = std::shared_ptr<StaffServerOrderQueue>;

    void OnEnable() override;
    void OnDisable() override;
    void OnFirstFrame() override;
    void OnFrame() override;

    bool IsOnShift() const;
    bool CheckForReadyOrder();
    bool CheckForOrderToDeliver();
    bool IsCustomerStillExist();
    void DeciceOrderToTake();
    void AddStaffOrderQueue(Ref<BuildItem> order, Ref<MangkukPundo> bowl);
    void SetupMangkukVisual(bool show);
    Ref<MangkukPundo> GetMangkukPundo(const std::string& property) const;
    Ref<MangkukPundo> GetAvailableMangkuk() const;
    static void SetMangkukPos(Ref<MangkukPundo> bowl, Ref<SceneObject> place);
    void PutAway(Ref<MangkukPundo> bowl) const;
    void Drop(const Entry& entry);
    void ResetStaff();
    // The carrying walk: with the tray once upgraded.
    int WalkVariant() const;

    void WalkToServingTableEnter();
    void WalkToServingTableUpdate();
    void TakingOrderEnter();
    void TakingOrderUpdate();
    void TakingOrderExit();
    void WalkToCustomerEnter();
    void WalkToCustomerUpdate();
    void GiveItemToCustomerEnter();
    void GiveItemToCustomerUpdate();

    Ref<SceneObject> standByPos;
    // A pool reused for every round: an inactive bowl is free, an active one stands for a carried
    // order.
    std::vector<Ref<MangkukPundo>> holdedMangkuk;
    // Indexed like the queue when the bowls are first shown; entries beyond its size use
    // singularMangkukPos.
    std::vector<Ref<SceneObject>> multipleMangkukPos;
    Ref<SceneObject> singularMangkukPos;
    Ref<SceneObject> mangkukObjectRoot;
    Ref<SceneObject> tray;
    // The front entry is delivered next.
    std::vector<Entry> staffServerQueue;
    simpleFSM<StaffState> fsm;
    float timer = 0;  // seconds
    // The table's staff spot or the customer's object, depending on the state. It can turn empty
    // during the walk to a customer.
    Ref<SceneObject> targetPos;
    Ref<SceneObject> startShiftPos;
    // Null between deliveries.
    Entry currentQueue;
    Ref<ServingTable> servingTable;
    // While true, neither a new fetch nor another delivery can start. It is cleared on handover,
    // on losing the customer and at the end of the shift.
    bool hasOrderToDeliver = false;
    // Set when the business changes its open status, cleared by EndShift.
    bool hasStartShift = false;
    bool fsmBuilt = false;
};

}  // namespace pundo
