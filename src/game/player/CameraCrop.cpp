/*
 * Sizes the camera's viewport from the screen's shape, on the first frame and whenever UpdateCrop
 * is called.
 */
#include "game/player/CameraCrop.h"

#include "engine/input/Input.h"
#include "engine/render/Camera.h"

namespace pundo {

void CameraCrop::Describe(Type<CameraCrop>& type) {
    type.Field("targetAspect", &CameraCrop::targetAspect);
    type.Operation("UpdateCrop", &CameraCrop::UpdateCrop);
}

void CameraCrop::UpdateCrop() {
    const Vec2 screen = World<Input>().ScreenSize();
    const float height = (screen.x / screen.y) / (targetAspect.x / targetAspect.y);
    if (Approximately(height, 1)) {
        Get<Camera>()->viewport = {0, 0, 1, 1};
    } else if (height < 1) {
        // A 4:3 screen with a 16:9 target gives a height of 0.75, so each bar takes 0.125.
        Get<Camera>()->viewport = {0, (1 - height) / 2, 1, height};
    }
}

}  // namespace pundo
