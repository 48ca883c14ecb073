/*
 * Runs timelines, animators and camera directors in their phases, on game time or real time as
 * each asks. Advancing an animator is kept apart from posing it: cosmetic ones advance here but
 * are posed in PoseForDrawing. Blend shapes and aim joints follow the animators, because they work
 * on top of what those wrote.
 */
#include "engine/animation/AnimationSystem.h"

#include "engine/animation/AimJoint.h"
#include "engine/animation/Animator.h"
#include "engine/animation/BlendShapes.h"
#include "engine/animation/CameraDirector.h"
#include "engine/animation/Timeline.h"

namespace pundo {
namespace {

float FrameSeconds(bool unscaled) {
    return unscaled ? Time::RealDelta() : Time::Delta();
}

}  // namespace

AnimationSystem::AnimationSystem() : System({Phase::Timelines, Phase::Animation, Phase::Cameras}) {}

void AnimationSystem::Run(Phase phase) {
    if (phase == Phase::Timelines) {
        timelines.ForEach([](Timeline& timeline) { timeline.Advance(FrameSeconds(timeline.unscaledTime)); });
    } else if (phase == Phase::Animation) {
        animators.ForEach([](Animator& animator) {
            animator.Advance(FrameSeconds(animator.unscaledTime));
            // Looks again whether the animator is enabled, because an event raised in Advance may
            // have disabled it.
            if (!animator.IsCosmetic() && animator.IsActiveAndEnabled()) animator.Pose();
        });
        PoseOverAnimators();
    } else {
        directors.ForEach([](CameraDirector& director) { director.Advance(FrameSeconds(director.unscaledTime)); });
    }
}

void AnimationSystem::PoseForDrawing() {
    // Animators whose pose is still current return at once, so those posed in the animation phase
    // are not sampled twice.
    animators.ForEach([](Animator& animator) { animator.Pose(); });
    PoseOverAnimators();
}

void AnimationSystem::PoseOverAnimators() {
    blendShapes.ForEach([](BlendShapes& shapes) { shapes.Pose(); });
    aimJoints.ForEach([](AimJoint& joint) { joint.Pose(); });
}

}  // namespace pundo
