/*
 * Moves an object straight towards its local target while a sine arc lifts it, turning it on the
 * way if a rotation is given. One tween drives all of this with its eased progress.
 */
#include "game/ui/animation/TweenJumpMovementExtention.h"

namespace pundo {

Tween TweenJumpMovementExtention::TweenLocalJump(Ref<SceneObject> target, Vec3 targetLocalPosition,
                                                 const LocalJump& jump) {
    const Vec3 start = target->LocalPosition();
    // Taken in the same space in which turn writes, or the blend would mix local and world
    // rotations.
    const Quat startRotation = jump.useLocalRotation ? target->LocalRotation() : target->Rotation();
    const auto turn = [=](float progress) {
        if (!jump.targetRotation) return;
        const Quat rotation = Lerp(startRotation, *jump.targetRotation, progress);
        jump.useLocalRotation ? target->SetLocalRotation(rotation) : target->SetRotation(rotation);
    };
    const auto fly = [=](float progress) {
        // With two jumps, progress 0.25 gives phase 0.5, the top of the first arc; 0.75 gives 1.5,
        // which folds back to 0.5, the top of the second.
        const float phase = PingPong(static_cast<float>(jump.jumpCount) * progress, 1);
        jump.onUpdateAt(phase);
        const float height = jump.jumpPower * std::sin(kPi * phase);
        target->SetLocalPosition(Lerp(start, targetLocalPosition, progress) + kUp * height);
        turn(progress);
    };
    // The object is put exactly in place before onComplete, which may already move it on.
    const auto land = [=] {
        target->SetLocalPosition(targetLocalPosition);
        turn(1);
        jump.onComplete();
    };
    return Tween::Value(target, 0.0f, 1.0f, jump.duration, {target, fly})
        .With(jump.easeingType)
        .OnComplete({target, land});
}

}  // namespace pundo
