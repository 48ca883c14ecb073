/*
 * Keeps the register of placed seats and tables and picks a random free seat from it. Seats and
 * tables enter and remove themselves as they are placed, picked up or destroyed. Picking reserves
 * nothing, so the caller must follow it with ReserveSeat.
 */
#include "game/customers/dining/RestoFurnitureManager.h"

#include "engine/core/Random.h"
#include "game/customers/dining/RestoSeat.h"
#include "game/customers/dining/RestoTable.h"

namespace pundo {

void RestoFurnitureManager::Describe(Type<RestoFurnitureManager>& type) {
    type.Register();
}

Ref<RestoSeat> RestoFurnitureManager::GetEmptySeat() const {
    std::vector<Ref<RestoSeat>> free = seats;
    std::erase_if(free, [](const Ref<RestoSeat>& seat) { return !seat->IsSeatActive || !seat->IsSeatAvailable(); });
    return free.empty() ? nullptr : Random::Pick(free);
}

void RestoFurnitureManager::AddSeat(Ref<RestoSeat> seat) {
    // Placing may be reported more than once; a second entry would double the seat's chance of
    // being picked.
    if (!Contains(seats, seat)) seats.push_back(seat);
}

void RestoFurnitureManager::RemoveSeat(Ref<RestoSeat> seat) {
    RemoveFirst(seats, seat);
}

void RestoFurnitureManager::AddTable(Ref<RestoTable> table) {
    if (!Contains(tables, table)) tables.push_back(table);
}

void RestoFurnitureManager::RemoveTable(Ref<RestoTable> table) {
    RemoveFirst(tables, table);
}

void RestoFurnitureManager::ResetAllSeat() {
    for (const Ref<RestoSeat>& seat : seats) seat->ResetSeat();
}

}  // namespace pundo
