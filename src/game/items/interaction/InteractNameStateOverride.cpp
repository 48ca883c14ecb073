/*
 * Swaps the name id of a trigger for another and puts the earlier one back on request.
 */
#include "game/items/interaction/InteractNameStateOverride.h"

#include "engine/data/Type.h"
#include "game/items/interaction/TriggerEventBaseClass.h"

namespace pundo {

void InteractNameStateOverride::Describe(Type<InteractNameStateOverride>& type) {
    type.Field("targetTrigger", &InteractNameStateOverride::targetTrigger);
    type.Field("overrideStringId", &InteractNameStateOverride::overrideStringId).Names("text");
    type.Operation("OverrideName", &InteractNameStateOverride::OverrideName);
    type.Operation("ResetName", &InteractNameStateOverride::ResetName);
}

// Saves whatever name the trigger has at the time of the call, so that ResetName can return to it.
void InteractNameStateOverride::OverrideName() {
    if (targetTrigger) originalStringId = std::exchange(targetTrigger->interactionNameStringID, overrideStringId);
}

void InteractNameStateOverride::ResetName() {
    // An empty saved id means there is no name to restore, so a reset before the first override
    // changes nothing.
    if (targetTrigger && !originalStringId.empty()) targetTrigger->interactionNameStringID = originalStringId;
}

}  // namespace pundo
