#pragma once

#include "engine/scene/Component.h"

namespace pundo {

// Letterboxes its camera on a screen that is narrower than the wanted shape.
class CameraCrop : public Component {
public:
    static void Describe(Type<CameraCrop>& type);

    void UpdateCrop();

private:
    void OnFirstFrame() override { UpdateCrop(); }

    Vec2 targetAspect{16, 9};
};

}  // namespace pundo
