#pragma once

#include "engine/scene/Component.h"

namespace pundo {

// Turns its object, a head or a chest, toward weighted targets, on top of what an animator does to it.
class AimJoint : public Component {
public:
    struct Target {
        static void Describe(Type<Target>& type);

        Ref<SceneObject> object;
        float weight = 1;
    };

    static void Describe(Type<AimJoint>& type);
    // The engine calls this after the animators.
    void Pose();

    std::vector<Target> targets;
    float weight = 0;     // 0..1
    float maxYaw = 70;    // degrees to each side of the parent's forward
    float maxPitch = 30;  // degrees
    float eyeHeight = 0;  // metres above the joint

private:
    void OnEnable() override;
    void OnDisable() override;
    // In the parent's axes; zero without a target.
    Vec3 AimDirection() const;

    Quat unaimed{1, 0, 0, 0};
    std::optional<Quat> aimed;  // what it wrote last, to tell whether an animator has written since
};

}  // namespace pundo
