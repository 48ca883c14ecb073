/*
 * Filters trigger contacts and raises the event for entering or leaving; both directions use the
 * same test, so they apply one rule for who counts.
 */
#include "game/customers/presentation/NPCDetectionPlayerArea.h"

#include "engine/physics/Collider.h"

namespace pundo {

void NPCDetectionPlayerArea::Describe(Type<NPCDetectionPlayerArea>& type) {
    type.Field("isTriggeredPlayerOnly", &NPCDetectionPlayerArea::isTriggeredPlayerOnly);
    type.Field("onTriggerEnter", &NPCDetectionPlayerArea::onTriggerEnter);
    type.Field("onTriggerExit", &NPCDetectionPlayerArea::onTriggerExit);
}

void NPCDetectionPlayerArea::OnTriggerEnter(Collider& other) {
    if (Notices(other)) onTriggerEnter.Raise(other);
}

void NPCDetectionPlayerArea::OnTriggerExit(Collider& other) {
    if (Notices(other)) onTriggerExit.Raise(other);
}

bool NPCDetectionPlayerArea::Notices(const Collider& other) const {
    // With isTriggeredPlayerOnly off, any collider counts and the tag is not read.
    return !isTriggeredPlayerOnly || other.Object()->Tag() == "Player";
}

}  // namespace pundo
