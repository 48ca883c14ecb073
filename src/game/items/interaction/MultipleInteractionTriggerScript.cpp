/*
 * Groups several triggers on one object and resets the player's interaction with that object when
 * one of them is switched on or off. GetActiveTriggers works out the current choice on each call,
 * so no list of active triggers has to be kept in step.
 */
#include "game/items/interaction/MultipleInteractionTriggerScript.h"

#include "engine/data/Type.h"
#include "game/player/PlayerScript.h"
#include "game/player/interaction/PlayerInteractScript.h"

namespace pundo {

void MultipleInteractionTriggerScript::Describe(Type<MultipleInteractionTriggerScript>& type) {
    type.Base<TriggerEventBaseClass>();
    type.Field("interactionTriggerList", &MultipleInteractionTriggerScript::interactionTriggerList);
}

void MultipleInteractionTriggerScript::OnFirstFrame() {
    // The base call applies the outline colour, which this override would otherwise skip.
    TriggerEventBaseClass::OnFirstFrame();
    for (const Ref<TriggerEventBaseClass>& trigger : interactionTriggerList) {
        trigger->OnEnabled.Add(this, &MultipleInteractionTriggerScript::ActiveTriggersChangedListener);
        trigger->OnDisabled.Add(this, &MultipleInteractionTriggerScript::ActiveTriggersChangedListener);
    }
}

// Filters a copy, so the full list stays whole and the result keeps its order. Empty entries and
// triggers whose object is inactive are left out.
MultipleInteractionTriggerScript::Triggers MultipleInteractionTriggerScript::GetActiveTriggers() const {
    Triggers active = interactionTriggerList;
    std::erase_if(active, [](const auto& trigger) { return !trigger || !trigger->Object()->IsActive(); });
    return active;
}

void MultipleInteractionTriggerScript::ActiveTriggersChangedListener() {
    // The player may not exist when a trigger is switched off, so this does not assume one.
    if (const auto player = PlayerScript::Existing()) player->playerInteractScript->ClearObjectInteraction(Object());
}

}  // namespace pundo
