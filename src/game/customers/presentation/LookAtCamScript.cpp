/*
 * Picks a camera on the first frame, the player's dialogue camera if there is a player, and turns
 * the object by it each frame.
 */
#include "game/customers/presentation/LookAtCamScript.h"

#include "engine/render/Camera.h"
#include "game/player/PlayerScript.h"

namespace pundo {

void LookAtCamScript::Describe(Type<LookAtCamScript>& type) {
    type.Field("mainCam", &LookAtCamScript::mainCam);
}

void LookAtCamScript::OnFirstFrame() {
    if (const auto player = PlayerScript::Existing()) {
        mainCam = player->dialogueCamera;
    } else if (const Ref<Camera> camera = Camera::Main()) {
        mainCam = camera->Object();
    }
}

void LookAtCamScript::UpdateLookAtPlayer() {
    // Aims at the camera's mirror point: from 5, with the camera at 2, that is 8.
    if (mainCam) Object()->LookAt(2.0f * Position() - mainCam->Position());
}

}  // namespace pundo
