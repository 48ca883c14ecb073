/*
 * Stateless helpers for geometry, easing, point velocity, layers and sound. SmoothVolume is the
 * one that spans frames: it hands the FadeVolume routine to its owner, or returns an empty handle
 * without one.
 */
#include "game/player/controller/GameUtils.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/RigidBody.h"

namespace pundo {
namespace {

Routine FadeVolume(Ref<AudioSource> source, float volume, float time, Callback<> done) {
    // Read once, so that each frame blends from the same volume and not from the last frame's
    // result.
    const float start = source->volume;
    for (float elapsed = 0; elapsed < time;) {
        elapsed += Time::Delta();
        source->volume = Lerp(start, volume, elapsed / time);
        co_await NextFrame();
    }
    done();
}

}  // namespace

Vec3 GameUtils::GetClosestPointOnRay(Vec3 point, Vec3 origin, Vec3 direction) {
    return origin + Project(point - origin, direction);
}

Vec3 GameUtils::GetClosestPointOnLine(Vec3 point, Vec3 start, Vec3 end) {
    const Vec3 direction = Normalized(end - start);
    // The clamp holds the result between the ends: from x = 0 to x = 10, a point at x = 14 gives x
    // = 10.
    return start + direction * Clamp(Dot(point - start, direction), 0, Distance(start, end));
}

RoutineHandle GameUtils::SmoothVolume(Ref<Component> owner, Ref<AudioSource> source, float volume, float time,
                                      Callback<> done) {
    return owner ? owner->StartRoutine(FadeVolume(source, volume, time, done)) : RoutineHandle{};
}

float GameUtils::EaseInOut(float time, float duration) {
    // Half a cosine wave: over 2 seconds, 0.5 gives about 0.15, 1 gives 0.5 and 2 gives 1.
    return (1 - std::cos(time * kPi / duration)) / 2;
}

Vec3 GameUtils::GetVelocityAtPoint(const RigidBody& body, Vec3 point) {
    const float seconds = Time::Delta();
    // Also keeps a zero time step away from the division below.
    if (IsZero(body.AngularVelocity()) || seconds <= 0) return body.Velocity();
    const Vec3 offset = point - body.CenterOfMass();
    const Vec3 turned = FromEuler(glm::degrees(body.AngularVelocity()) * seconds) * offset;
    return body.Velocity() + (turned - offset) / seconds;
}

bool GameUtils::HasParameter(const Animator& animator, std::string_view name) {
    return animator.HasParameter(name);
}

void GameUtils::SetLayer(Ref<SceneObject> object, int layer, bool includeChildren) {
    if (includeChildren)
        object->SetLayerWithChildren(layer);
    else
        object->SetLayer(layer);
}

float GameUtils::ClampAngle(float angle, float min, float max) {
    // 450 becomes 90 before the clamp; fmod keeps the sign, so -450 becomes -90.
    return Clamp(std::fmod(angle, 360.f), min, max);
}

}  // namespace pundo
