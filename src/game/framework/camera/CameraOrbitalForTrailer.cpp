/*
 * Keeps an orbit as three numbers, yaw, distance and height, which the first frame reads from the
 * object's placement and later input changes. Without a target neither step does anything.
 */
#include "game/framework/camera/CameraOrbitalForTrailer.h"

#include "engine/input/Input.h"

namespace pundo {
namespace {

// The seconds of this frame, signed by which of two keys is held.
float HeldTime(Key more, Key less) {
    const Input& input = World<Input>();
    // Holding both keys cancels out. At 90 degrees a second, one key held through a 0.02 second
    // frame turns the orbit by 1.8 degrees.
    return (input.Held(more) - input.Held(less)) * Time::Delta();
}

}  // namespace

void CameraOrbitalForTrailer::Describe(Type<CameraOrbitalForTrailer>& type) {
    type.Field("target", &CameraOrbitalForTrailer::target);
    type.Field("orbitSpeed", &CameraOrbitalForTrailer::orbitSpeed);
    type.Field("zoomSpeed", &CameraOrbitalForTrailer::zoomSpeed);
    type.Field("minDistance", &CameraOrbitalForTrailer::minDistance);
    type.Field("maxDistance", &CameraOrbitalForTrailer::maxDistance);
    type.Field("heightSpeed", &CameraOrbitalForTrailer::heightSpeed);
    type.Field("minHeight", &CameraOrbitalForTrailer::minHeight);
    type.Field("maxHeight", &CameraOrbitalForTrailer::maxHeight);
}

void CameraOrbitalForTrailer::OnFirstFrame() {
    if (!target) return;
    const Vec3 offset = Position() - target->Position();
    // Distance is measured on the ground alone, as height is kept apart: an offset of (3, 2, 4)
    // gives distance 5 and height 2.
    distance = Length(Flat(offset));
    height = offset.y;
    yaw = Yaw(offset);
}

void CameraOrbitalForTrailer::OnFrame() {
    if (!target) return;
    yaw += orbitSpeed * HeldTime(Key::Left, Key::Right);
    distance = Clamp(distance + zoomSpeed * HeldTime(Key::Down, Key::Up), minDistance, maxDistance);
    height = Clamp(height + heightSpeed * HeldTime(Key::P, Key::L), minHeight, maxHeight);
    // The position is built anew from where the target is now, so a moving target is followed.
    // LookAt comes after it because the direction depends on the new place.
    Object()->SetPosition(target->Position() - FromEuler(0, yaw, 0) * kForward * distance + kUp * height);
    Object()->LookAt(target->Position());
}

}  // namespace pundo
