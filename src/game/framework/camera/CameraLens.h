#pragma once

#include "engine/scene/Component.h"

// Components that keep a camera's lens in line with the screen, another camera or the settings. Each finds the
// cameras on its own object unless it is given others.
namespace pundo {

class Camera;
class VirtualCamera;

// Corrects the field of view for the shape of the screen, so that a narrow one shows about as much across.
class CameraResolution : public Component {
public:
    static void Describe(Type<CameraResolution>& type);

private:
    void OnEnable() override;
    void OnLateFrame() override;
    void Apply();

    float fixedFov = 65;      // degrees at 16:9
    bool useFixedFov = true;  // otherwise the player's setting
    bool changeOnUpdate = false;
    Ref<Camera> cam;
    Ref<VirtualCamera> cameraRigVCam;
};

// Makes a camera that draws over the main one follow its lens for a while.
class CameraStackingController : public Component {
public:
    static void Describe(Type<CameraStackingController>& type);

    void StartChangeProperties() { StartRoutine(ChangeProperties()); }

private:
    void OnFrame() override;
    Routine ChangeProperties();

    Ref<Camera> stackedCamera;
    Ref<Camera> mainCamera;
    bool isChanging = false;
};

// Applies the player's view distance and anti-aliasing to a cutscene's camera.
class CameraRigFollowViewDistanceSettings : public Component {
public:
    static void Describe(Type<CameraRigFollowViewDistanceSettings>& type);

    void UpdateFarClipPlane();
    void UpdateAA();

private:
    void OnEnable() override;
    void OnDisable() override;
};

// Has the dialogue camera show its dialogue layers while this is enabled.
class DialogueCameraCullMaskChanger : public Component {
public:
    static void Describe(Type<DialogueCameraCullMaskChanger>& type);

    void ChangeDialogueCamCullMask(bool inDialogue);

private:
    void OnEnable() override;
    void OnDisable() override;

    bool autoChangeOnActivateDeactivate = true;
};

}  // namespace pundo
