#pragma once

#include "engine/scene/Component.h"

namespace pundo {

// Turns its target as the first finger, or the held pointer, is dragged over the screen.
class ItemInspectRotator : public Component {
public:
    static void Describe(Type<ItemInspectRotator>& type);

    // Without a target it rests.
    void SetTarget(Ref<SceneObject> target) { _targetObject = target; }
    // The drag of one frame, in pixels.
    void ApplyRotation(Vec2 delta);

private:
    void OnFrame() override;

    float rotationSpeed = 5;  // degrees a second for each pixel the touch moves in a frame
    bool invertX = false;
    bool invertY = false;
    Ref<SceneObject> _targetObject;
};

}  // namespace pundo
