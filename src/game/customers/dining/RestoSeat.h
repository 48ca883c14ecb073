#pragma once

#include "game/items/furnishing/BaseFurniture.h"

namespace pundo {

class CustomerBaseClass;
class RestoTable;
class TableDetector;

// A stool, chair or bench. Each of its places holds one diner from the moment it is sent there until it leaves the
// shop. It joins the table that it is put next to.
class RestoSeat : public BaseFurniture {
public:
    static void Describe(Type<RestoSeat>& type);

    bool IsSeatAvailable() const;
    bool UseByCustomer() const { return !GetOccupyingCustomer().empty(); }
    std::vector<Ref<CustomerBaseClass>> GetOccupyingCustomer() const;

    void ReserveSeat(Ref<CustomerBaseClass> customer);
    // Empty when it holds no place here.
    Ref<SceneObject> GetCustomerSitPos(Ref<CustomerBaseClass> customer) const;
    void RemoveCustomer(Ref<CustomerBaseClass> customer);
    void ResetSeat();

    // Between these two the customer moves with the seat.
    void OnCustomerArrived(Ref<CustomerBaseClass> customer);
    void OnCustomerLeave(Ref<CustomerBaseClass> customer);
    void ForceRemoveCustomer();

    void OnFurniturePlace() override;
    void OnLoadFurniturePlace();
    // Once it has been moved where it stands: whether that is in the dining area, and the table there.
    void FindTable();
    void OnFurniturePickedUp() override;
    void OnTablePickedUp() { Table = nullptr; }

    std::vector<Ref<SceneObject>> customerSeatPos;
    float extraPatience = 0;    // seconds
    bool IsSeatActive = false;  // it stands in the dining area
    bool TakenByThief = false;
    Ref<RestoTable> Table;

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void LeaveTable();
    void WatchBuildMode();
    // The line to its table shows in build mode only.
    void VisualConnectedTable(bool isBuildMode);

    Ref<Collider> seatCollider;  // the volume that finds tables
    Ref<TableDetector> tableAreaDetector;
    std::vector<Ref<CustomerBaseClass>> _seatsPos;  // who holds each place
    bool isPlaced = false;
};

}  // namespace pundo
