#pragma once

#include "engine/animation/CameraView.h"
#include "engine/scene/Component.h"

namespace pundo {

// A point of view on offer to the camera directors. The highest priority wins, and then the latest to be enabled.
class VirtualCamera : public Component {
public:
    static void Describe(Type<VirtualCamera>& type);

    CameraView View() const;

    float fieldOfView = 60;  // degrees, from top to bottom
    // Width over height. A narrower picture opens the view so as to show as much from side to side as this one.
    float narrowestAspect = 0;
    int priority = 10;
    float farClip = 0;        // metres; 0 leaves the real camera's own
    Ref<SceneObject> lookAt;  // without one it faces as its object does

private:
    int WakeOrder() const override { return kEngineWakeOrder; }
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace pundo
