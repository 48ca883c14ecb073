/*
 * Moves its object around the place where it stood on the first frame, scaled by how near the
 * grounded body is to sprint speed.
 */
#include "game/player/controller/view/PlayerCameraBob.h"

#include "game/player/controller/movement/PlayerMovement.h"

namespace pundo {

void PlayerCameraBob::Describe(Type<PlayerCameraBob>& type) {
    type.Field("playerController", &PlayerCameraBob::playerController).Required();
    type.Field("bobFrequency", &PlayerCameraBob::bobFrequency);
    type.Field("bobSharpness", &PlayerCameraBob::bobSharpness);
    type.Field("bobAmount", &PlayerCameraBob::bobAmount);
}

void PlayerCameraBob::OnFirstFrame() {
    offset = Object()->LocalPosition();
}

void PlayerCameraBob::OnFrame() {
    const PlayerMovement& body = *playerController;
    // In the air the effort is 0, so the swing dies away.
    const float effort = body.grounded ? InverseLerp(0, body.sprintSpeed, Length(body.velocity)) : 0;
    bobFactor = Lerp(bobFactor, effort, bobSharpness * Time::Delta());
    const float phase = Time::Now() * bobFrequency;
    // Sideways runs from -1 to 1, while the height runs from 0 to 1 twice as fast.
    Object()->SetLocalPosition(offset +
                               Vec3(std::sin(phase), (std::sin(2 * phase) + 1) / 2, 0) * bobFactor * bobAmount);
}

}  // namespace pundo
