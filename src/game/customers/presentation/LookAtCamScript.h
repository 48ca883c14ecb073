#pragma once

#include "engine/scene/Component.h"

namespace pundo {

// Keeps a canvas in the world turned so that it reads correctly from the camera.
class LookAtCamScript : public Component {
public:
    static void Describe(Type<LookAtCamScript>& type);
    void UpdateLookAtPlayer();

protected:
    void OnFirstFrame() override;
    void OnFrame() override { UpdateLookAtPlayer(); }

    Ref<SceneObject> mainCam;
};

}  // namespace pundo
