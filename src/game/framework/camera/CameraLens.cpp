/*
 * Writes lens values into cameras from four independent components. CameraResolution computes a
 * field of view on enabling and, if asked, late in each frame; CameraStackingController copies
 * another camera's lens for a limited time. CameraRigFollowViewDistanceSettings reads the saved
 * choices and listens for changes while enabled, and DialogueCameraCullMaskChanger only passes a
 * dialogue flag on to the player.
 */
#include "game/framework/camera/CameraLens.h"

#include "engine/animation/VirtualCamera.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "game/framework/ThePlayer.h"
#include "game/save/OfflineDataManager.h"
#include "game/save/settings/SettingsScript.h"

namespace pundo {

void CameraResolution::Describe(Type<CameraResolution>& type) {
    type.Field("fixedFov", &CameraResolution::fixedFov);
    type.Field("useFixedFov", &CameraResolution::useFixedFov);
    type.Field("changeOnUpdate", &CameraResolution::changeOnUpdate);
    type.Field("cam", &CameraResolution::cam);
    type.Field("cameraRigVCam", &CameraResolution::cameraRigVCam);
}

void CameraResolution::OnEnable() {
    if (!cam) cam = Get<Camera>();
    if (!cameraRigVCam) cameraRigVCam = Get<VirtualCamera>();
    Apply();
}

void CameraResolution::OnLateFrame() {
    // Without changeOnUpdate, a new screen size or player setting takes effect only at the next
    // enabling.
    if (changeOnUpdate) Apply();
}

void CameraResolution::Apply() {
    // A virtual camera has no pixel size to ask for here, so the whole screen's stands in.
    const Vec2 pixels = cam ? cam->PixelSize() : World<Input>().ScreenSize();
    const float atWideScreen = useFixedFov ? fixedFov : OfflineDataManager::Instance()->fov;
    // The angle grows as the picture narrows: 65 degrees stay 65 at 1920x1080 and become about
    // 86.7 at 1024x768. The angle itself is scaled, not its tangent, so the visible width is kept
    // only roughly.
    const float fieldOfView = atWideScreen * (16 / 9.0f) / (pixels.x / pixels.y);
    // A real camera takes precedence; the virtual one is written only if there is none.
    if (cam) {
        cam->fieldOfView = fieldOfView;
    } else if (cameraRigVCam) {
        cameraRigVCam->fieldOfView = fieldOfView;
    }
}

void CameraStackingController::Describe(Type<CameraStackingController>& type) {
    type.Field("stackedCamera", &CameraStackingController::stackedCamera);
    type.Field("mainCamera", &CameraStackingController::mainCamera).Required();
    type.Operation("StartChangeProperties", &CameraStackingController::StartChangeProperties);
}

Routine CameraStackingController::ChangeProperties() {
    isChanging = true;
    // OnFrame copies the lens in each frame of this wait. Afterwards the stacked camera keeps the
    // last values it was given.
    co_await Seconds(3);
    isChanging = false;
}

void CameraStackingController::OnFrame() {
    if (!isChanging || !stackedCamera) return;
    stackedCamera->fieldOfView = mainCamera->fieldOfView;
    stackedCamera->nearClip = mainCamera->nearClip;
    stackedCamera->farClip = mainCamera->farClip;
}

void CameraRigFollowViewDistanceSettings::Describe(Type<CameraRigFollowViewDistanceSettings>& type) {
    type.Register();
}

void CameraRigFollowViewDistanceSettings::OnEnable() {
    // The events report only later changes, so the present settings are applied by hand first.
    UpdateFarClipPlane();
    UpdateAA();
    SettingsScript& settings = *SettingsScript::Instance();
    settings.OnViewDistanceChanged.Add(this, &CameraRigFollowViewDistanceSettings::UpdateFarClipPlane);
    settings.OnAntiAliasingChanged.Add(this, &CameraRigFollowViewDistanceSettings::UpdateAA);
}

void CameraRigFollowViewDistanceSettings::OnDisable() {
    // The settings object may already be gone when this is disabled, and then there is nothing to
    // unsubscribe from.
    const auto settings = SettingsScript::Existing();
    if (!settings) return;
    settings->OnViewDistanceChanged.RemoveOwner(this);
    settings->OnAntiAliasingChanged.RemoveOwner(this);
}

void CameraRigFollowViewDistanceSettings::UpdateFarClipPlane() {
    const SettingsScript& settings = *SettingsScript::Instance();
    // The order matters, as the saved choice is the index: 0 is the shortest name in the list,
    // super low, 1 is low and 2 is high. A choice outside the list, such as 3, leaves the far clip
    // as it is.
    const std::array distances{settings.camFarClipSuperLowMobile, settings.camFarClipLowMobile,
                               settings.camFarClipHighMobile};
    const int choice = OfflineDataManager::Instance()->viewDistance;
    if (!HasIndex(distances, choice)) return;
    // Here the virtual camera comes first, the other way round from CameraResolution.
    if (const auto vCam = Get<VirtualCamera>()) {
        vCam->farClip = distances[choice];
    } else if (const auto cam = Get<Camera>()) {
        cam->farClip = distances[choice];
    }
}

void CameraRigFollowViewDistanceSettings::UpdateAA() {
    const int choice = OfflineDataManager::Instance()->antiAliasing;
    // Choices 0 and 1 both turn smoothing off, and all others give the fast kind.
    if (const auto cam = Get<Camera>())
        cam->antiAliasing = choice == 0 || choice == 1 ? AntiAliasing::None : AntiAliasing::Fast;
}

void DialogueCameraCullMaskChanger::Describe(Type<DialogueCameraCullMaskChanger>& type) {
    type.Field("autoChangeOnActivateDeactivate", &DialogueCameraCullMaskChanger::autoChangeOnActivateDeactivate);
    type.Operation("ChangeDialogueCamCullMask", &DialogueCameraCullMaskChanger::ChangeDialogueCamCullMask);
}

void DialogueCameraCullMaskChanger::OnEnable() {
    if (autoChangeOnActivateDeactivate) ChangeDialogueCamCullMask(true);
}

void DialogueCameraCullMaskChanger::OnDisable() {
    if (autoChangeOnActivateDeactivate) ChangeDialogueCamCullMask(false);
}

void DialogueCameraCullMaskChanger::ChangeDialogueCamCullMask(bool inDialogue) {
    ThePlayer::SetInDialogue(inDialogue);
}

}  // namespace pundo
