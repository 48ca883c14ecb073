/*
 * Holds the seats joined to a table and turns the decorations on it into comfort points, which
 * select the extra tip. Seats ask to join through AddSeat when they touch the table; decoration
 * events from the container adjust the points kept by the comfort indicator. Placing the table
 * attaches those event handlers and sets the active flag that seats and indicators depend on.
 * Picking it up detaches them, empties the decorations and points, and cuts the link to each seat.
 */
#include "game/customers/dining/RestoTable.h"

#include "engine/physics/Collider.h"
#include "game/customers/dining/RestoFurnitureManager.h"
#include "game/customers/dining/RestoSeat.h"
#include "game/customers/dining/TableDecor.h"
#include "game/customers/dining/UITableComfort.h"
#include "game/customers/dining/UITableSeatCount.h"
#include "game/kitchen/crackers/CrispCanContainer.h"
#include "game/quests/Tutorials.h"

namespace pundo {

void BaseTipIncreaseConfig::Describe(Type<BaseTipIncreaseConfig>& type) {
    type.Field("comfortLevel", &BaseTipIncreaseConfig::comfortLevel);
    type.Field("extraBaseTip", &BaseTipIncreaseConfig::extraBaseTip);
}

void RestoTable::Describe(Type<RestoTable>& type) {
    using Self = RestoTable;
    type.Base<BaseFurniture>();
    type.Field("decorContainer", &Self::decorContainer).Required();
    type.Field("comfortIndicator", &Self::comfortIndicator).Required();
    type.Field("seatCountIndicator", &Self::seatCountIndicator).Required();
    type.Field("eatingTimeReduction", &Self::eatingTimeReduction);
    type.Field("baseTipIncreases", &Self::baseTipIncreases);
    type.Field("connectingLinePoint", &Self::connectingLinePoint);
    type.Field("crispCanContainer", &Self::crispCanContainer).Required();
    type.Operation("ShowComfortIndicator", &Self::ShowComfortIndicator);
    type.Operation("HideComfortIndicator", &Self::HideComfortIndicator);
    type.Operation("ShowSeatCountIndicator", &Self::ShowSeatCountIndicator);
    type.Operation("HideSeatCountIndicator", &Self::HideSeatCountIndicator);
}

Ref<RestoTable> RestoTable::Of(const Collider& collider) {
    return collider.IsTrigger() ? nullptr : collider.Get<RestoTable>();
}

void RestoTable::OnDestroy() {
    if (const auto furniture = RestoFurnitureManager::Existing()) furniture->RemoveTable(this);
}

int RestoTable::SeatCount() const {
    int places = 0;
    // Counts places, not pieces of furniture, so a bench with three places adds 3.
    for (const Ref<RestoSeat>& seat : seats) places += Count(seat->customerSeatPos);
    return places;
}

bool RestoTable::AddSeat(Ref<RestoSeat> seat) {
    // The limit is tested before the new places are added: a table with 5 places still takes a
    // bench of two and ends with 7, and only then refuses more.
    if (IsMaxSeat() || seat->Table) return false;
    seats.push_back(seat);
    seat->Table = this;
    UpdateSeatCount();
    return true;
}

void RestoTable::RemoveSeat(Ref<RestoSeat> seat) {
    // A seat that is not in this list keeps its Table, which may name another table.
    if (RemoveFirst(seats, seat)) seat->Table = nullptr;
    UpdateSeatCount();
}

void RestoTable::UpdateSeatCount() {
    if (IsTableActive) seatCountIndicator->UpdateSeatCount(SeatCount());
}

float RestoTable::GetBaseTip() const {
    const auto* entry =
        FindBy(baseTipIncreases, &BaseTipIncreaseConfig::comfortLevel, comfortIndicator->CurrentComfortState());
    // A comfort state without an entry in the configured list adds no tip.
    return entry ? entry->extraBaseTip : 0;
}

void RestoTable::ShowComfortIndicator() {
    if (IsTableActive) comfortIndicator->ShowIndicator();
}

void RestoTable::HideComfortIndicator() {
    if (IsTableActive) comfortIndicator->HideIndicator(false);
}

void RestoTable::ShowSeatCountIndicator() {
    if (IsTableActive) seatCountIndicator->ShowUI(SeatCount(), false);
}

void RestoTable::HideSeatCountIndicator() {
    if (IsTableActive) seatCountIndicator->HideUI(false);
}

void RestoTable::HideIndicatorsAtOnce() {
    comfortIndicator->HideIndicator(true);
    seatCountIndicator->HideUI(true);
}

// Copies of one decoration count once. Both are told before the list changes.
void RestoTable::OnAddDecoration(Ref<TableDecor> decor) {
    // With two copies worth 5 each, the first sees a count of 0 and adds 5; the second sees 1 and
    // adds nothing.
    if (decorContainer->GetDecorCountOnTable(decor->ItemID()) == 0) comfortIndicator->AddPoint(decor->comfortPoint);
}

void RestoTable::OnRemoveDecoration(Ref<TableDecor> decor) {
    // The leaving copy is still counted, so 1 means it is the last: of two copies, the first to
    // leave sees 2 and costs nothing.
    if (decorContainer->GetDecorCountOnTable(decor->ItemID()) == 1) comfortIndicator->ReducePoint(decor->comfortPoint);
}

void RestoTable::OnFurniturePlace() {
    if (const auto furniture = RestoFurnitureManager::Existing()) furniture->AddTable(this);
    // Detaching first keeps a repeated placing from attaching the handlers twice and counting a
    // decoration double.
    StopCountingDecorations();
    decorContainer->onDecorationAdded.Add(this, &RestoTable::OnAddDecoration);
    decorContainer->onDecorationRemoved.Add(this, &RestoTable::OnRemoveDecoration);
    // Sets the total instead of adding to it, so points left from before cannot pile up.
    comfortIndicator->SetPoint(decorContainer->GetComfortPoint());
    // Seats that touch the table while this is false are not joined; their contact has to be
    // reported again, as RestoSeat::FindTable arranges.
    IsTableActive = IsFurnitureInsideArea();
    if (IsTableActive) Tutorials::Report(Deed::TablePlaced);
}

void RestoTable::OnFurniturePickedUp() {
    if (const auto furniture = RestoFurnitureManager::Existing()) furniture->RemoveTable(this);
    IsTableActive = false;
    decorContainer->RemoveAllDecordFromTable();
    StopCountingDecorations();
    // Clearing the container raises no events, so the points have to be reset by hand.
    comfortIndicator->SetPoint(0);
    // The Show and Hide methods do nothing once the table is inactive, hence the direct call.
    HideIndicatorsAtOnce();
    if (canBePlacedUI) canBePlacedUI->SetActive(false);
    // The list is emptied before the seats are told, and they only drop their pointer without
    // calling back into RemoveSeat.
    for (const Ref<RestoSeat>& seat : std::exchange(seats, {})) seat->OnTablePickedUp();
}

void RestoTable::StopCountingDecorations() {
    decorContainer->onDecorationAdded.RemoveOwner(this);
    decorContainer->onDecorationRemoved.RemoveOwner(this);
}

}  // namespace pundo
