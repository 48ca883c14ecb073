/*
 * Passes one switch on to the weapon and camera objects and to the movement, bob, footsteps and
 * hub components, which it reaches through the Player on its own object.
 */
#include "game/player/controller/PlayerActivator.h"

#include "game/player/controller/Player.h"
#include "game/player/controller/footsteps/PlayerFootsteps.h"
#include "game/player/controller/movement/PlayerMovement.h"
#include "game/player/controller/view/CameraBobAnims.h"

namespace pundo {

void PlayerActivator::Describe(Type<PlayerActivator>& type) {
    type.Field("activeOnAwake", &PlayerActivator::activeOnAwake);
    type.Operation("Activate", &PlayerActivator::Activate);
    type.Operation("Deactivate", &PlayerActivator::Deactivate);
}

void PlayerActivator::OnCreate() {
    // With activeOnAwake set nothing is touched here, so the parts keep the state they were loaded
    // with.
    if (!activeOnAwake) Deactivate();
}

void PlayerActivator::SetActivate(bool on) {
    const Ref<Player> player = Get<Player>();
    player->weaponRoot->SetActive(on);
    player->cameraRoot->SetActive(on);
    player->controller->SetEnabled(on);
    player->cameraBobAnims->SetEnabled(on);
    player->footsteps->SetEnabled(on);
    player->SetEnabled(on);
}

}  // namespace pundo
