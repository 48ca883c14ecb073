#pragma once

#include <string>
#include <vector>

#include "engine/scene/Layers.h"
#include "engine/ui/Sprite.h"
#include "game/framework/activation/ObjectsToActivateDeactivate.h"
#include "game/framework/pools/PooledComponent.h"
#include "game/ui/AnimatedScreen.h"

namespace pundo {

class Button;
class Camera;
class Image;
class InputManager;
class OpenClosePopUp;
class PhotoModeUI;
class Slider;

struct PhotoModePoseContainer {
    static void Describe(Type<PhotoModePoseContainer>& type);

    int animatorPoseIdx = 0;  // the player model's "PhotoModePoseState"
    Sprite icon;
};

struct PhotoModeExpressionContainer {
    static void Describe(Type<PhotoModeExpressionContainer>& type);

    Sprite icon;
    int blendShapeIdx = 0;  // of the player's clothes and face
};

// The photo camera: in normal mode it flies about the spot where the player stands, at head height and within reach;
// in selfie mode it circles the player's head, looking at the player. It runs on real time, since the game is paused.
class PhotoModeScript : public Component {
public:
    static constexpr float MOVEMENT_UPDATE_DELAY = 0.033f;  // real seconds, and the time of one step

    static void Describe(Type<PhotoModeScript>& type);

    void StartPhotoMode();
    void EndPhotoMode();
    void ToggleSelfieMode();
    void ToggleCrouch();
    // Does nothing for an index beyond the list.
    void ApplySelfiePose(int index);
    void ApplyExpression(int blendShapeIdx);
    void ResetExpression();
    // Both only in selfie mode.
    void ZoomSliderChanged(float value);
    void ChangeZoom(float step);
    void Capture();
    void SaveImageToGallery(const struct Bitmap& picture);
    void MovementNormalMode();
    void MovementSelfieMode();

    bool IsSelfieMode() const { return isSelfieMode; }
    bool IsCrouched() const { return isCrouched; }
    float CurrSelfieRadius() const { return currSelfieRadius; }
    float CurrActualSelfieRadius() const { return currActualSelfieRadius; }
    float MinSelfieModeDistance() const { return minSelfieModeDistance; }
    float MaxSelfieModeDistance() const { return maxSelfieModeDistance; }
    const std::vector<PhotoModePoseContainer>& Poses() const { return poseList; }
    const std::vector<PhotoModeExpressionContainer>& Expressions() const { return expressionList; }
    Ref<SceneObject> CameraParent() const { return cameraParent; }
    Ref<Camera> PhotoCamera() const { return photoModeCamera; }

private:
    Routine Movement();
    void OnSaved(const struct ServiceResult& result);
    void FetchRig();
    void ResetParentToMainCamera();
    float Sensitivity() const;

    Ref<PhotoModeUI> uiScript;
    LayerMask cameraMovementRaycastLayerMask;
    float cameraHeightFromFloor = 1.75f;     // metres
    float cameraHeightWhenCrouched = 1.2f;   // metres
    float playerCollisionRadius = 1;         // metres
    float cameraMoveSpeed = 0.25f;           // metres a real second, at a full push
    float maxCamDistanceFromPlayer = 10;     // metres, across the ground
    float selfieModeCollisionRadius = 0.2f;  // metres, as are the selfie distances
    float defaultSelfieModeDistance = 2;     // metres
    float minSelfieModeDistance = 0.8f;      // metres
    float maxSelfieModeDistance = 4;         // metres
    float currSelfieRadius = 2;              // metres
    float currActualSelfieRadius = 2;        // metres
    bool isSelfieMode = false;
    std::vector<PhotoModePoseContainer> poseList;
    std::vector<PhotoModeExpressionContainer> expressionList;
    Ref<Camera> photoModeCamera;
    Ref<SceneObject> cameraParent;
    bool isCrouched = false;
    Ref<InputManager> inputManager;
    std::string albumTitle = "Pundo";  // the gallery's album, and the start of each picture's name
    RoutineHandle movement;
    bool movementPaused = false;
    bool animatorWasUnscaled = false;
    // The cursor's holders that photo mode took away, to be given back alone.
    std::vector<std::string> takenCursorSources;
};

// A pose or an expression to choose in the pose menu.
class PhotoModePoseGrid : public Component {
public:
    static void Describe(Type<PhotoModePoseGrid>& type);
    void SetUi(int index, Ref<PhotoModeUI> ui);

private:
    Ref<Image> icon;
    Ref<Button> btn;
    Ref<PhotoModeUI> uiScript;
    PhotoModePoseContainer container;
};

class PhotoModeExpressionGrid : public Component {
public:
    static void Describe(Type<PhotoModeExpressionGrid>& type);
    void SetUi(int index, Ref<PhotoModeUI> ui);

private:
    Ref<Image> icon;
    Ref<Button> btn;
    Ref<PhotoModeUI> uiScript;
    PhotoModeExpressionContainer container;
};

// The photo mode screen: the shutter, the selfie and crouch switches, the zoom and the pose menu.
class PhotoModeUI : public AnimatedScreen {
public:
    static void Describe(Type<PhotoModeUI>& type);

    void OpenMenu() override;
    void CloseMenu() override;
    void BackBtnPressed() override;
    void Initialize();
    void SetUIElements(bool isActive);
    void RefreshSelfieModeUI();
    void SetCrouched(bool crouched);
    void RefreshZoomSlider();
    bool IsPoseMenuOpen() const;

    void OnClickCapture();
    void OnClickSelfieMode();
    void OnClickCrouchBtn();
    void OnClickPoseMenu();
    void OnZoomSliderChanged(float value);
    void OnZoomChangeBtnClicked(bool zoomIn);
    void OnClickPose(int index);
    void OnClickExpression(int blendShapeIdx);

    Ref<PhotoModeScript> Script() const { return photoModeScript; }

private:
    void Flash();
    void FocusFirstPose();

    Ref<SceneObject> uiElements;
    Ref<PhotoModeScript> photoModeScript;
    Ref<Image> flashImg;
    Ref<AnimationOpenClose> flashAnim;
    Color activeBtnColor = kWhite;
    Ref<Image> crouchBtnIcon;
    ObjectsToActivateDeactivate objectsDuringSelfieMode;  // on in selfie mode, and the others off
    Ref<Slider> zoomSlider;
    Ref<OpenClosePopUp> poseMenu;
    Ref<PhotoModePoseGrid> poseGridPrefab;
    Ref<SceneObject> poseGridParent;
    PooledComponent<PhotoModePoseGrid> poseGridList;
    Ref<PhotoModeExpressionGrid> expresisonGridPrefab;
    Ref<SceneObject> expressionGridParent;
    PooledComponent<PhotoModeExpressionGrid> expressionGridList;
    bool hasInit = false;
    bool capturing = false;
};

}  // namespace pundo
