/*
 * Signs up with the animation system while enabled and works out the view it offers, widened when
 * the main camera's picture is too narrow.
 */
#include "engine/animation/VirtualCamera.h"

#include "engine/animation/AnimationSystem.h"
#include "engine/render/Camera.h"

namespace pundo {

void VirtualCamera::Describe(Type<VirtualCamera>& type) {
    type.Field("fieldOfView", &VirtualCamera::fieldOfView);
    type.Field("narrowestAspect", &VirtualCamera::narrowestAspect);
    type.Field("priority", &VirtualCamera::priority);
    type.Field("farClip", &VirtualCamera::farClip);
    type.Field("lookAt", &VirtualCamera::lookAt);
}

void VirtualCamera::OnEnable() {
    World<AnimationSystem>().virtualCameras.Add(*this);
}

void VirtualCamera::OnDisable() {
    World<AnimationSystem>().virtualCameras.Remove(*this);
}

CameraView VirtualCamera::View() const {
    const Quat rotation = lookAt ? LookRotation(lookAt->Position() - Position()) : Object()->Rotation();
    const Ref<Camera> screen = narrowestAspect > 0 ? Camera::Main() : nullptr;
    if (!screen || screen->Aspect() >= narrowestAspect) return {Position(), rotation, fieldOfView, farClip};

    // Scales the tangent, not the angle, to keep the width seen at narrowestAspect. For 60
    // degrees, a narrowestAspect of 2 and a screen aspect of 1, tan 30° = 0.577 becomes 1.155,
    // which makes about 98 degrees.
    const float halfHeight = std::tan(Radians(fieldOfView / 2)) * narrowestAspect / screen->Aspect();
    return {Position(), rotation, 2 * Degrees(std::atan(halfHeight)), farClip};
}

}  // namespace pundo
