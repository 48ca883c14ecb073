/*
 * Tracks who holds each place of a seat and links the seat to a table. The list of holders runs
 * parallel to customerSeatPos, so one index gives both the customer and the sitting point, and
 * null marks a free place. Placing registers the seat and decides whether it is active; the
 * trigger callback then asks a touched table to take it, and the table sets the seat's Table
 * field. Picking it up unregisters it, sends its customers off and leaves the table.
 */
#include "game/customers/dining/RestoSeat.h"

#include "engine/physics/Collider.h"
#include "game/customers/dine_in/CustomerPundo.h"
#include "game/customers/dining/RestoFurnitureManager.h"
#include "game/customers/dining/RestoTable.h"
#include "game/customers/dining/TableDetector.h"
#include "game/customers/spawning/CustomerSpawner.h"
#include "game/framework/GameManager.h"
#include "game/player/PlayerScript.h"
#include "game/player/hands/PickupPlaceScript.h"
#include "game/quests/Tutorials.h"

namespace pundo {

void RestoSeat::Describe(Type<RestoSeat>& type) {
    type.Base<BaseFurniture>();
    type.Field("customerSeatPos", &RestoSeat::customerSeatPos);
    type.Field("extraPatience", &RestoSeat::extraPatience);
    type.Field("seatCollider", &RestoSeat::seatCollider).Required();
    type.Field("tableAreaDetector", &RestoSeat::tableAreaDetector).Required();
    type.Operation("OnLoadFurniturePlace", &RestoSeat::OnLoadFurniturePlace);
}

void RestoSeat::OnCreate() {
    // Sizes the list of holders to the places; until then it is empty and no place counts as
    // available.
    ResetSeat();
    tableAreaDetector->SetPickableState(true);
    GameManager::WaitUntilInitialize({this, &RestoSeat::WatchBuildMode});
}

void RestoSeat::WatchBuildMode() {
    const Ref<PlayerScript> player = PlayerScript::Existing();
    if (!player) return;
    player->pickupScript->OnPickupBuildItem.Add(
        this, [this](Ref<BuildItem>, Ref<SceneObject>, bool isBuildMode) { VisualConnectedTable(isBuildMode); });
}

void RestoSeat::VisualConnectedTable(bool isBuildMode) {
    // Null means that there is no table to show: outside build mode, for an inactive seat, or for
    // one without a table.
    tableAreaDetector->SetDetectedTable(isBuildMode && IsSeatActive ? Table : nullptr);
    tableAreaDetector->DrawConnectingLine();
}

void RestoSeat::OnDestroy() {
    if (const auto furniture = RestoFurnitureManager::Existing()) furniture->RemoveSeat(this);
    LeaveTable();
}

bool RestoSeat::IsSeatAvailable() const {
    return Contains(_seatsPos, Ref<CustomerBaseClass>());
}

std::vector<Ref<CustomerBaseClass>> RestoSeat::GetOccupyingCustomer() const {
    std::vector<Ref<CustomerBaseClass>> occupants = _seatsPos;
    std::erase(occupants, Ref<CustomerBaseClass>());
    return occupants;
}

void RestoSeat::ReserveSeat(Ref<CustomerBaseClass> customer) {
    // Takes the first free place: on a bench holding A, none, B a newcomer gets index 1, and so
    // customerSeatPos[1]. When all places are held nothing happens, so check IsSeatAvailable
    // first.
    const int place = IndexOf(_seatsPos, Ref<CustomerBaseClass>());
    if (place >= 0) _seatsPos.at(place) = customer;
}

Ref<SceneObject> RestoSeat::GetCustomerSitPos(Ref<CustomerBaseClass> customer) const {
    const int place = IndexOf(_seatsPos, customer);
    return place >= 0 ? customerSeatPos.at(place) : nullptr;
}

void RestoSeat::RemoveCustomer(Ref<CustomerBaseClass> customer) {
    std::replace(_seatsPos.begin(), _seatsPos.end(), customer, Ref<CustomerBaseClass>());
}

void RestoSeat::ResetSeat() {
    _seatsPos.assign(customerSeatPos.size(), nullptr);
}

void RestoSeat::OnCustomerArrived(Ref<CustomerBaseClass> customer) {
    customer->Object()->SetParent(Object());
}

void RestoSeat::OnCustomerLeave(Ref<CustomerBaseClass> customer) {
    customer->Object()->SetParent(CustomerSpawner::Instance()->customerSpawnParent);
}

void RestoSeat::ForceRemoveCustomer() {
    // The loop runs over a copy, so diners may give up their places meanwhile without disturbing
    // it.
    for (const Ref<CustomerBaseClass>& occupant : GetOccupyingCustomer()) {
        const Ref<CustomerPundo> diner = occupant.As<CustomerPundo>();
        if (diner->IsCustomerWalkingToSeat()) {
            diner->CancelIncomingCustomer();
        } else {
            diner->InteruptWhileSiting(!TakenByThief);
        }
    }
    // After a theft the holders stay in the list here, and the diners above are interrupted with
    // false instead of true.
    if (!TakenByThief) ResetSeat();
}

void RestoSeat::OnFurniturePlace() {
    if (const auto furniture = RestoFurnitureManager::Existing()) furniture->AddSeat(this);
    isPlaced = true;
    IsSeatActive = IsFurnitureInsideArea();
    Tutorials::Report(Deed::SeatPlaced);
}

void RestoSeat::OnLoadFurniturePlace() {
    OnFurniturePlace();
    FindTable();
}

void RestoSeat::FindTable() {
    IsSeatActive = IsFurnitureInsideArea();
    // Off and on, so that it reports the tables that it is already touching.
    seatCollider->SetEnabled(false);
    seatCollider->SetEnabled(true);
}

void RestoSeat::OnFurniturePickedUp() {
    if (const auto furniture = RestoFurnitureManager::Existing()) furniture->RemoveSeat(this);
    // Cleared before the customers and the table are dealt with, so that a trigger contact while
    // the seat is carried cannot join it to a table.
    isPlaced = IsSeatActive = false;
    ForceRemoveCustomer();
    LeaveTable();
    Tutorials::Report(Deed::SeatPickedUp);
    if (canBePlacedUI) canBePlacedUI->SetActive(false);
}

void RestoSeat::OnTriggerEnter(Collider& other) {
    const Ref<RestoTable> table = RestoTable::Of(other);
    // The table refuses a seat that already has one, so touching a second table does not move it
    // there.
    if (isPlaced && table && table->IsTableActive) table->AddSeat(this);
}

void RestoSeat::OnTriggerExit(Collider& other) {
    if (RestoTable::Of(other)) LeaveTable();
}

void RestoSeat::LeaveTable() {
    // The table clears this seat's Table field itself, which keeps both sides of the link in step.
    if (Table) Table->RemoveSeat(this);
}

}  // namespace pundo
