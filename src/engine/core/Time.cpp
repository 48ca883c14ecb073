/*
 * Answers every question about time from the world's one FrameClock and keeps nothing itself, so a
 * new application starts from the clock's defaults.
 */
#include "engine/core/Time.h"

#include "engine/core/Math.h"
#include "engine/core/World.h"

namespace pundo {

float Time::Delta() {
    const FrameClock& clock = World<FrameClock>();
    return clock.inPhysicsStep ? kPhysicsStep : clock.delta;
}

float Time::RealDelta() {
    return World<FrameClock>().realDelta;
}
float Time::Now() {
    return static_cast<float>(World<FrameClock>().now);
}
float Time::RealNow() {
    return static_cast<float>(World<FrameClock>().realNow);
}
int Time::Frame() {
    return World<FrameClock>().frame;
}
float Time::Scale() {
    return World<FrameClock>().scale;
}
void Time::SetScale(float scale) {
    // NaN fails the comparison as well and becomes 0.
    World<FrameClock>().scale = scale > 0 ? scale : 0;
}
float Time::PhysicsBlend() {
    // A debt of 0.005 s against the step of 0.02 s gives 0.25; a debt beyond one step is held at
    // 1.
    return Clamp01(static_cast<float>(World<FrameClock>().physicsDebt) / kPhysicsStep);
}

}  // namespace pundo
