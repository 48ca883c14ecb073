/*
 * Passes the state sent by the player's OnF1Toggle event on to a list of objects, listening only
 * while this component is enabled.
 */
#include "game/player/hud/ToggleF1ObjectActivator.h"

#include "game/framework/activation/ObjectsToActivateDeactivate.h"
#include "game/player/PlayerScript.h"

namespace pundo {

void ToggleF1ObjectActivator::Describe(Type<ToggleF1ObjectActivator>& type) {
    type.Field("toggleObjects", &ToggleF1ObjectActivator::toggleObjects);
}

void ToggleF1ObjectActivator::OnEnable() {
    // Without a player nothing is subscribed, and this is not tried again until the next enable.
    if (const auto player = PlayerScript::Existing())
        player->OnF1Toggle.Add(this, &ToggleF1ObjectActivator::ToggleF1Listener);
}

void ToggleF1ObjectActivator::OnDisable() {
    if (const auto player = PlayerScript::Existing()) player->OnF1Toggle.RemoveOwner(this);
}

void ToggleF1ObjectActivator::ToggleF1Listener(bool isActive) {
    SetAllActive(toggleObjects, isActive);
}

}  // namespace pundo
