#pragma once

#include "engine/core/Ref.h"

namespace pundo {

class DeliveryCrate;
class GeneralStorageRackScript;
class RestockerStaff;

// How the kitchen, the racks and the deliveries tell the hired staff that there may be work. Each asks the hired
// members of one kind in the register's order, and stops at the first that takes the work.
//
//     StaffWork::AskCooks();
struct StaffWork {
    // After a ticket, a bowl taken or brought back, gas, or a change of stock.
    static void AskCooks();
    // The player started assembling, or stopped.
    static void CooksStepAside();
    static void CooksComeBack();
    // A bowl was put on the serving table.
    static void AskServers();
    // The player took a bowl from the serving table: servers turn back if nothing is left for them, and a cook may
    // use the free spot.
    static void BowlTakenByPlayer();
    // A drink was ordered, a fridge placed, or a row filled.
    static void AskDrinkStaff();
    // A bowl was served, something was put on a rack, or a delivery came: the first hired restocker looks.
    static void AskRestocker();
    // A rack was emptied: every hired restocker hears of it and looks for work.
    static void RackEmptied(Ref<GeneralStorageRackScript> rack);
    // The player opened a crate that a restocker may be walking to.
    static void CrateOpened(Ref<DeliveryCrate> crate);
    // The restocker that reserved a rack, if one did.
    static Ref<RestockerStaff> RestockerOf(const GeneralStorageRackScript& rack);
};

}  // namespace pundo
