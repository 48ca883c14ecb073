#pragma once

#include "engine/scene/Component.h"

namespace pundo {

class Animator;

// Holds what the head bob's clips write, and lets it sink to zero while their animator stands still.
class CameraRootAnimations : public Component {
public:
    static void Describe(Type<CameraRootAnimations>& type);

    Ref<Animator> animator;
    Vec3 camPosAnim{0};    // metres sideways and up
    Vec3 camAngleAnim{0};  // rates of yaw, pitch and roll

private:
    void OnFrame() override;

    float revertSpeed = 1;  // per second
};

}  // namespace pundo
