/*
 * Pushes a player inside the trigger along a force given in the platform's own space. Entry resets
 * the build-up and gives the single push; a continuous platform pushes on the stay calls instead,
 * with a share that grows to 1. Both first ask Accepts, which may compare the body's velocity with
 * the push.
 */
#include "game/player/controller/extras/AddForcePlatform.h"

#include "game/player/controller/movement/PlayerMovement.h"

namespace pundo {

void AddForcePlatform::Describe(Type<AddForcePlatform>& type) {
    type.Field("force", &AddForcePlatform::force);
    type.Field("mode", &AddForcePlatform::mode);
    type.Field("continuous", &AddForcePlatform::continuous);
    type.Field("smoothSpeed", &AddForcePlatform::smoothSpeed);
    type.Field("matchDirection", &AddForcePlatform::matchDirection);
    type.Field("matchMaxAngle", &AddForcePlatform::matchMaxAngle);
    type.Field("OnAddForce", &AddForcePlatform::OnAddForce);
}

bool AddForcePlatform::MatchDir(Vec3 direction) const {
    return Angle(Normalized(direction), Normalized(WorldForce())) < matchMaxAngle;
}

void AddForcePlatform::OnTriggerEnter(Collider& other) {
    if (!other.Get<PlayerMovement>()) return;
    ResetPush();
    if (continuous || !Accepts(*other.Body())) return;
    other.Body()->AddForce(WorldForce(), mode);
    OnAddForce.Raise();
}

void AddForcePlatform::OnTriggerStay(Collider& other) {
    if (!continuous || !other.Get<PlayerMovement>()) return;
    // Moving against the push loses the built-up share and lets the event be raised again.
    if (!Accepts(*other.Body())) return ResetPush();
    // At a smoothSpeed of 2 the full push is reached after half a second.
    currentSpeed = MoveTowards(currentSpeed, 1, smoothSpeed * Time::kPhysicsStep);
    other.Body()->AddForce(WorldForce() * currentSpeed, mode);
    if (!std::exchange(eventFlag, true)) OnAddForce.Raise();
}

Vec3 AddForcePlatform::WorldForce() const {
    // The scale counts too: a platform scaled by 2 pushes twice as hard.
    return Object()->DirectionToWorld(force * Object()->WorldScale());
}

void AddForcePlatform::ResetPush() {
    currentSpeed = 0;
    eventFlag = false;
}

}  // namespace pundo
