/*
 * Tracks the cans whose colliders are inside the volume and picks a random one that still has
 * crackers. The trigger events keep the list, while layer and content are checked again when a can
 * is asked for.
 */
#include "game/kitchen/crackers/CrispCanContainer.h"

#include "engine/core/Lists.h"
#include "engine/core/Random.h"
#include "engine/data/Type.h"
#include "engine/physics/Collider.h"
#include "game/items/world/ItemLayers.h"
#include "game/kitchen/crackers/CrispCan.h"

namespace pundo {

namespace {

bool IsInTheWorld(const Ref<CrispCan>& can) {
    return can && can->Object()->Layer() == ItemLayers::kPickable;
}

}  // namespace

void CrispCanContainer::Describe(Type<CrispCanContainer>& type) {
    type.Register();
}

Ref<CrispCan> CrispCanContainer::GetAvailableRandomCan() const {
    std::vector<Ref<CrispCan>> filled = crispCans;
    // A listed can may have been lifted, emptied or destroyed since it entered. The filter works
    // on a copy, so an emptied can stays listed and counts again after a refill.
    std::erase_if(filled, [](const Ref<CrispCan>& can) { return !IsInTheWorld(can) || can->IsEmpty(); });
    return filled.empty() ? nullptr : Random::Pick(filled);
}

void CrispCanContainer::OnTriggerEnter(Collider& other) {
    const Ref<CrispCan> can = other.Get<CrispCan>();
    // This also runs for cans that stay inside, hence the check for duplicates.
    if (IsInTheWorld(can) && !Contains(crispCans, can)) crispCans.push_back(can);
}

void CrispCanContainer::OnTriggerExit(Collider& other) {
    std::erase(crispCans, other.Get<CrispCan>());
}

}  // namespace pundo
