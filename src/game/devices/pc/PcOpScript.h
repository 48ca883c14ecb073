#pragma once

#include "engine/scene/Component.h"

namespace pundo {

// The computer in the back room. Using it opens the desktop, after whatever a pending tutorial has to say.
class PcOpScript : public Component {
public:
    static void Describe(Type<PcOpScript>& type);

    void Interacted();

private:
    void OnFirstFrame() override { cameraRigVCam->SetActive(false); }
    void OpenDesktop();
    Routine OpenOnceFree();

    Ref<SceneObject> cameraRigVCam;
};

}  // namespace pundo
