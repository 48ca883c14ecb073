#include "engine/animation/VirtualCamera.h"

#include "engine/animation/AnimationSystem.h"

namespace pundo {

void VirtualCamera::Describe(Type<VirtualCamera>& type) {
    type.Field("fieldOfView", &VirtualCamera::fieldOfView);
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
    return {Position(), rotation, fieldOfView, farClip};
}

}  // namespace pundo
