/*
 * Passes news from the kitchen, racks and deliveries to the hired staff concerned. Members are
 * fetched from StaffManager on every call, so nothing is kept here between calls. Work that one
 * member can take is offered in turn until CheckAll returns true, while news that concerns a whole
 * kind goes to each of its members.
 */
#include "game/staff/StaffWork.h"

#include "game/devices/delivery/DeliveryCrate.h"
#include "game/items/storage/GeneralStorageRackScript.h"
#include "game/staff/StaffManager.h"
#include "game/staff/kinds/RestockerStaff.h"
#include "game/staff/kinds/StaffCook.h"
#include "game/staff/kinds/StaffDrink.h"
#include "game/staff/kinds/StaffServer.h"

namespace pundo {
namespace {

// Without a staff manager the list is empty, so the loops over it simply do nothing.
template <class Kind>
std::vector<Ref<Kind>> Hired(StaffTypeEnum type) {
    const auto staff = StaffManager::Existing();
    return staff ? staff->GetUnlockedStaffList<Kind>(type) : std::vector<Ref<Kind>>();
}

template <class Kind>
void AskUntilTaken(StaffTypeEnum type) {
    for (const Ref<Kind>& member : Hired<Kind>(type)) {
        // CheckAll returning true means the work is taken. If the second of three members accepts,
        // the third is not asked.
        if (member->CheckAll()) return;
    }
}

}  // namespace

void StaffWork::AskCooks() {
    AskUntilTaken<StaffCook>(StaffTypeEnum::StaffCook);
}

void StaffWork::CooksStepAside() {
    for (const Ref<StaffCook>& cook : Hired<StaffCook>(StaffTypeEnum::StaffCook)) cook->WaitForPlayer();
}

void StaffWork::CooksComeBack() {
    for (const Ref<StaffCook>& cook : Hired<StaffCook>(StaffTypeEnum::StaffCook)) cook->ReturnToStandByPos();
}

void StaffWork::AskServers() {
    AskUntilTaken<StaffServer>(StaffTypeEnum::StaffServer);
}

void StaffWork::BowlTakenByPlayer() {
    // No early exit here: each server may be on its way to the bowl that has just gone.
    for (const Ref<StaffServer>& server : Hired<StaffServer>(StaffTypeEnum::StaffServer)) {
        server->CheckIfReadyOrderExist();
    }
    AskCooks();
}

void StaffWork::AskDrinkStaff() {
    AskUntilTaken<StaffDrink>(StaffTypeEnum::StaffDrink);
}

void StaffWork::AskRestocker() {
    const auto staff = StaffManager::Existing();
    if (const auto restocker = staff ? staff->GetUnlockedStaff<RestockerStaff>(StaffTypeEnum::Restocker) : nullptr) {
        restocker->CheckAll();
    }
}

void StaffWork::RackEmptied(Ref<GeneralStorageRackScript> rack) {
    for (const Ref<RestockerStaff>& restocker : Hired<RestockerStaff>(StaffTypeEnum::Restocker)) {
        // The restocker is told of the rack before CheckAll, so its search for work can already
        // count it.
        restocker->NotifyEmptyRack(rack);
        restocker->CheckAll();
    }
}

void StaffWork::CrateOpened(Ref<DeliveryCrate> crate) {
    const auto staff = StaffManager::Existing();
    if (const auto restocker = staff ? staff->GetUnlockedStaff<RestockerStaff>(StaffTypeEnum::Restocker) : nullptr) {
        restocker->CancelWalkCrate(crate);
    }
}

Ref<RestockerStaff> StaffWork::RestockerOf(const GeneralStorageRackScript& rack) {
    // The rack holds its reservation as a more general reference, which is narrowed here to the
    // restocker.
    return rack.reservedStaff.As<RestockerStaff>();
}

}  // namespace pundo
