/*
 * Queues loose items as their colliders are reported and, late in the frame, replaces each with a
 * new delivery crate that carries the item's properties.
 */
#include "game/devices/delivery/SendItemToDeliveryScript.h"

#include "engine/physics/Physics.h"
#include "game/devices/delivery/DeliverySystem.h"
#include "game/items/definitions/BuildItem.h"
#include "game/items/inventory/IItemProperties.h"
#include "game/items/world/PickablesScript.h"

namespace pundo {

void SendItemToDeliveryScript::Describe(Type<SendItemToDeliveryScript>& type) {
    type.Field("itemsToIgnore", &SendItemToDeliveryScript::itemsToIgnore);
    type.Operation("SendItemToDelivery", &SendItemToDeliveryScript::SendItemToDelivery);
}

void SendItemToDeliveryScript::SendItemToDelivery(Ref<Collider> col) {
    const auto pickable = PickablesScript::FreeOn(*col->Object());
    // An item already queued is skipped, so one with several colliders is sent once.
    if (!pickable || Contains(itemsToIgnore, pickable->itemToPlace) || Contains(triggeredPickables, pickable)) return;
    triggeredPickables.push_back(pickable);
}

void SendItemToDeliveryScript::OnLateFrame() {
    // Emptying the member first means that items reported during the loop wait for the next pass
    // and do not disturb the iteration.
    for (const Ref<PickablesScript>& pickable : std::exchange(triggeredPickables, {})) {
        if (!pickable) continue;
        const auto deliveries = DeliverySystem::Instance();
        deliveries->RemoveOrderOf(pickable);
        deliveries->SpawnDeliveryCrate(pickable->itemToPlace, ItemPropertiesUtility::Read(pickable->Object()));
        pickable->SpawnDestroyParticle(false, true);
        // Destroyed last, since the steps above still read the item and its properties.
        Destroy(pickable->Object());
    }
}

}  // namespace pundo
