/*
 * Works the position out afresh from the start and the clock on each physics step, so it gathers
 * no error, while the turn is added step by step.
 */
#include "game/player/controller/extras/MovingPlatform.h"

#include "engine/physics/RigidBody.h"
#include "game/player/controller/GameUtils.h"

namespace pundo {

void MovingPlatform::Describe(Type<MovingPlatform>& type) {
    type.Field("speed", &MovingPlatform::speed);
    type.Field("moveOffset", &MovingPlatform::moveOffset);
    type.Field("rotate", &MovingPlatform::rotate);
}

void MovingPlatform::OnFirstFrame() {
    const Ref<RigidBody> body = Object()->GetOrAdd<RigidBody>();
    body->SetGravity(false);
    body->SetKinematic(true);
    startPosition = Position();
}

void MovingPlatform::OnPhysicsStep() {
    // Both tests prevent a division by zero, here or in EaseInOut.
    if (speed > 0 && !GameUtils::IsZero(moveOffset)) {
        const float travelTime = Length(moveOffset) / speed;
        // With 6 metres at speed 2 a trip takes 3 seconds; at 4.5 seconds PingPong gives 1.5, and
        // progress is 0.5.
        const float progress = GameUtils::EaseInOut(PingPong(Time::Now(), travelTime), travelTime);
        Object()->SetPosition(startPosition + moveOffset * progress);
    }
    if (!GameUtils::IsZero(rotate)) Object()->Rotate(rotate * Time::kPhysicsStep);
}

}  // namespace pundo
