#pragma once

#include "engine/animation/CameraView.h"
#include "engine/scene/Component.h"

namespace pundo {

class VirtualCamera;

// Moves the camera on its object to the winning virtual camera, blending when the winner changes. The first
// winner after it is enabled is cut to.
class CameraDirector : public Component {
public:
    static void Describe(Type<CameraDirector>& type);

    Ref<VirtualCamera> Current() const { return current; }
    bool IsBlending() const { return blendTime < blendLength; }
    // The engine does this every frame, after OnLateFrame.
    void Advance(float seconds);

    float defaultBlend = 0.5f;              // seconds
    OrderedMap<std::string, float> blends;  // seconds, by the name of the object that is blended to
    bool unscaledTime = true;

private:
    void OnEnable() override;
    void OnDisable() override;
    void SwitchTo(Ref<VirtualCamera> next);

    Ref<VirtualCamera> current;
    Ref<VirtualCamera> previous;  // followed during the blend, even when inactive
    std::optional<CameraView> shown;
    CameraView blendStart;
    float blendLength = 0;
    float blendTime = 0;
};

}  // namespace pundo
