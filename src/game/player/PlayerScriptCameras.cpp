/*
 * Switches the view between the first-person cameras and the dialogue camera, and sets the field
 * of view, far clip and culling masks that go with them. SetDialogueCam and
 * SetObjectDuringTimeline both go through SetMainCameras, which records who holds the first-person
 * cameras off. The timeline path holds movement and look as well, so a call with false needs a
 * later call with true to give everything back.
 */
#include "game/player/PlayerScript.h"

#include "engine/animation/CameraDirector.h"
#include "engine/animation/VirtualCamera.h"
#include "engine/render/Camera.h"
#include "game/framework/activation/ObjectsToActivateDeactivate.h"
#include "game/save/OfflineDataManager.h"
#include "game/save/settings/SettingsScript.h"

namespace pundo {

// The player's cameras: the first-person ones, and the one for dialogues and other cut-away views.

void PlayerScript::DescribeCameras(Type<PlayerScript>& type) {
    using Self = PlayerScript;
    type.Field("playerCamera", &Self::playerCamera);
    type.Field("mainCameras", &Self::mainCameras);
    type.Field("f1CameraLayerMask", &Self::f1CameraLayerMask);
    type.Field("dialogueCamera", &Self::dialogueCamera).Required();
    type.Field("dialogueCameraComponent", &Self::dialogueCameraComponent).Required();
    type.Field("dialogueCamRig", &Self::dialogueCamRig).Required();
    type.Field("dialogueCamNormalLayerMask", &Self::dialogueCamNormalLayerMask);
    type.Field("dialogueCamDialogueLayerMask", &Self::dialogueCamDialogueLayerMask);
    type.Field("defaultDialoguePlayerTalkingStaticCam", &Self::defaultDialoguePlayerTalkingStaticCam);
    type.Field("photoModeCamera", &Self::photoModeCamera);
    type.Field("photoModeCameraParent", &Self::photoModeCameraParent);
    type.Field("playerHeadPos", &Self::playerHeadPos);
    type.Field("objectsToDeactivateDuringTimeline", &Self::objectsToDeactivateDuringTimeline);
    type.Operation("SetDialogueCam", &Self::SetDialogueCam);
    type.Operation("SetObjectDuringTimeline", &Self::SetObjectDuringTimeline);
}

void PlayerScript::SetMainCameras(bool isActive, std::string_view sourceID) {
    mainCamDisabledSourceList.Set(!isActive, sourceID);
    // With both "dialogue-cam" and "timeline" holding, releasing one leaves the cameras off until
    // the other lets go too.
    ApplyMainCameras(!mainCamDisabledSourceList.IsHeld());
}

void PlayerScript::ApplyMainCameras(bool isActive) {
    for (const Ref<Camera>& camera : mainCameras) camera->SetEnabled(isActive);
}

void PlayerScript::SetDialogueCam(bool isActive) {
    // The first main camera stands for the player's eyes, so mainCameras needs at least one entry
    // here.
    const Ref<Camera> eyes = mainCameras.at(0);
    // A cut-away view starts from what the player sees.
    if (const auto rig = dialogueCamRig->Get<VirtualCamera>()) rig->fieldOfView = eyes->fieldOfView;
    dialogueCameraComponent->farClip = eyes->farClip;
    dialogueCamera->SetActive(isActive);
    dialogueCamRig->SetActive(isActive);
    SetMainCameras(!isActive, "dialogue-cam");
    // The pose is copied when the view closes, after the camera is off, so the jump back to the
    // eyes is not seen.
    if (!isActive) dialogueCamera->SetPose(eyes->Position(), eyes->Object()->Rotation());
}

void PlayerScript::ResetDialougeCamTransform() {
    // A tween still running on the rig would move it away again after the reset, so tweens are
    // cancelled first.
    Tween::CancelAll(dialogueCamRig);
    dialogueCamRig->SetLocalPose(Vec3(0), kNoRotation);
}

// Places are heard from whichever camera is on, so the listener needs no switch of its own.
void PlayerScript::SetObjectDuringTimeline(bool isActive) {
    // The flag describes normal play: false when a timeline starts, true when it ends.
    SetAllActive(objectsToDeactivateDuringTimeline, isActive);
    SetMainCameras(isActive, "timeline");
    // The hands and the ray rest by themselves while a film plays, and a talk within it goes on by its key.
    SetPlayerCanMove(isActive, "timeline");
    SetLook(isActive, "timeline");
}

void PlayerScript::SetDialogueCamRigDefaultBlendDur(float dur) {
    dialogueCameraRigBrain->defaultBlend = dur;
}

void PlayerScript::ResetDialogueCamRigDefaultBlendDur() {
    SetDialogueCamRigDefaultBlendDur(dialogueCamRigBrainDefaultBlendTime);
}

void PlayerScript::ChangeDialogueCamCullMask(bool inDialogue) {
    dialogueCameraComponent->cullingMask = inDialogue ? dialogueCamDialogueLayerMask : dialogueCamNormalLayerMask;
}

void PlayerScript::ChangePhotoModeCamCullMask(bool playerModelVisible) {
    // The dialogue mask doubles as the one that shows the player's model, so a change to it also
    // affects photo mode.
    photoModeCamera->cullingMask = playerModelVisible ? dialogueCamDialogueLayerMask : dialogueCamNormalLayerMask;
}

void PlayerScript::OverrideCameraViewDistance(float viewDistance) {
    // kSettingsViewDistance is a marker, not a distance: it ends the override by applying the
    // saved setting again. Without a SettingsScript the far clip stays as it is.
    if (viewDistance != kSettingsViewDistance) {
        playerCamera->farClip = viewDistance;
    } else if (const auto settings = SettingsScript::Existing()) {
        settings->SetFarClip(OfflineDataManager::Instance()->viewDistance);
    }
}

}  // namespace pundo
