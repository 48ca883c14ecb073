/*
 * Picks random standing spots for characters from an exterior and an interior list, skipping those
 * that are switched off or blocked by a placed item. It hands out references into its own lists
 * and marks nothing as taken: the caller has to set cust or reserved, or the next call may return
 * the same spot. The lists must not be resized while a caller keeps such a reference.
 */
#include "game/customers/dining/CustomerIdlePosManager.h"

#include "engine/core/Random.h"
#include "engine/physics/Physics.h"
#include "game/items/world/PickablesScript.h"

namespace pundo {

namespace {

constexpr float kClearance = 0.75f;  // metres

}  // namespace

void CustomerIdlePos::Describe(Type<CustomerIdlePos>& type) {
    type.Field("pos", &CustomerIdlePos::pos).Required();
    type.Field("isInterior", &CustomerIdlePos::isInterior);
}

// Clears the reservation together with the occupant, because a spot with either one set is not
// offered as available.
bool CustomerIdlePos::RemoveCust(Ref<ICustScript> customer) {
    if (cust != customer) return false;
    cust = nullptr;
    reserved = false;
    return true;
}

void CustomerIdlePosManager::Describe(Type<CustomerIdlePosManager>& type) {
    type.Field("idlePosExterior", &CustomerIdlePosManager::idlePosExterior);
    type.Field("idlePosInterior", &CustomerIdlePosManager::idlePosInterior);
    type.Field("pickableLayerMask", &CustomerIdlePosManager::pickableLayerMask);
}

bool CustomerIdlePosManager::IsUsable(const CustomerIdlePos& spot) const {
    const auto isPlacedItem = [](const Ref<Collider>& collider) {
        const Ref<PickablesScript> item = collider->Get<PickablesScript>();
        return item && item->IsPlaced();
    };
    // Only items that are placed block a spot; one that merely lies within the radius without
    // being placed does not.
    return spot.pos->IsActive() &&
           std::ranges::none_of(Physics::OverlapSphere(spot.pos->Position(), kClearance, pickableLayerMask),
                                isPlacedItem);
}

CustomerIdlePos* CustomerIdlePosManager::GetRandomAvailablePos() {
    std::vector<CustomerIdlePos*> candidates;
    for (auto* spots : {&idlePosExterior, &idlePosInterior}) {
        for (CustomerIdlePos& spot : *spots) {
            if (!spot.cust && !spot.reserved && IsUsable(spot)) candidates.push_back(&spot);
        }
    }
    return candidates.empty() ? nullptr : Random::Pick(candidates);
}

CustomerIdlePos& CustomerIdlePosManager::GetRandomAnyInteriorPos() {
    std::vector<CustomerIdlePos*> candidates;
    for (CustomerIdlePos& spot : idlePosInterior) {
        if (IsUsable(spot)) candidates.push_back(&spot);
    }
    // Needs at least one interior spot to be set up, since at(0) throws on an empty list.
    return candidates.empty() ? idlePosInterior.at(0) : *Random::Pick(candidates);
}

void CustomerIdlePosManager::RemoveCustFromPos(Ref<ICustScript> cust) {
    for (CustomerIdlePos& spot : idlePosExterior) {
        if (spot.RemoveCust(cust)) return;
    }
}

}  // namespace pundo
