/*
 * Runs the photo camera from start to end. StartPhotoMode takes the view, the markers and the
 * cursor from the player and starts a routine; EndPhotoMode gives them back and stops it. The
 * routine makes one step per delay: in normal mode the parent carries place and heading while the
 * lens carries the pitch, and in selfie mode the parent stays still as the centre that the lens
 * circles. Capture holds the steps, photographs and passes the pixels to the gallery, whose answer
 * arrives in OnSaved.
 */
#include "game/customisation/photo/PhotoModeScript.h"

#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/core/DateTime.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Texture.h"
#include "engine/services/Services.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Slider.h"
#include "game/customisation/skins/PlayerSkinApplier.h"
#include "game/framework/GameInputManager.h"
#include "game/framework/input/InputManager.h"
#include "game/player/PlayerModelController.h"
#include "game/player/PlayerScript.h"
#include "game/player/controller/Player.h"
#include "game/player/controller/view/SmoothLook.h"
#include "game/player/interaction/PlayerInteractScript.h"
#include "game/rewards/achievements/AchievementManager.h"
#include "game/ui/notices/Notices.h"

namespace pundo {
namespace {

constexpr const char* kCursorSources[] = {"phone", SourceList::kDefault};

// The first main camera stands for the player's eyes: the rig starts there, and the reach of the
// flying camera is measured from it.
Ref<Camera> MainCamera() {
    return PlayerScript::Instance()->mainCameras.at(0);
}

// 100-nanosecond steps since the start of year 1, of the local time.
std::int64_t LocalTicks() {
    return WallClock::Now().seconds * 10'000'000;
}

}  // namespace

void PhotoModePoseContainer::Describe(Type<PhotoModePoseContainer>& type) {
    type.Field("animatorPoseIdx", &PhotoModePoseContainer::animatorPoseIdx);
    type.Field("icon", &PhotoModePoseContainer::icon);
}

void PhotoModeExpressionContainer::Describe(Type<PhotoModeExpressionContainer>& type) {
    type.Field("icon", &PhotoModeExpressionContainer::icon);
    type.Field("blendShapeIdx", &PhotoModeExpressionContainer::blendShapeIdx);
}

void PhotoModeScript::Describe(Type<PhotoModeScript>& type) {
    using Self = PhotoModeScript;
    type.Field("uiScript", &Self::uiScript).Required();
    type.Field("cameraMovementRaycastLayerMask", &Self::cameraMovementRaycastLayerMask);
    type.Field("cameraHeightFromFloor", &Self::cameraHeightFromFloor);
    type.Field("cameraHeightWhenCrouched", &Self::cameraHeightWhenCrouched);
    type.Field("playerCollisionRadius", &Self::playerCollisionRadius);
    type.Field("cameraMoveSpeed", &Self::cameraMoveSpeed);
    type.Field("maxCamDistanceFromPlayer", &Self::maxCamDistanceFromPlayer);
    type.Field("selfieModeCollisionRadius", &Self::selfieModeCollisionRadius);
    type.Field("defaultSelfieModeDistance", &Self::defaultSelfieModeDistance);
    type.Field("minSelfieModeDistance", &Self::minSelfieModeDistance);
    type.Field("maxSelfieModeDistance", &Self::maxSelfieModeDistance);
    type.Field("poseList", &Self::poseList);
    type.Field("expressionList", &Self::expressionList);
    type.Field("photoModeCamera", &Self::photoModeCamera);
    type.Field("cameraParent", &Self::cameraParent);
    type.Field("albumTitle", &Self::albumTitle);
}

// A camera or parent that is already set is kept; the player's own are the fallback. The input
// manager is fetched again at each start.
void PhotoModeScript::FetchRig() {
    const auto player = PlayerScript::Instance();
    inputManager = InputManager::Instance();
    if (!photoModeCamera) photoModeCamera = player->photoModeCamera;
    if (!cameraParent) cameraParent = player->photoModeCameraParent;
}

// Only the heading is copied, not the pitch, so the parent's forward and right stay level and
// walking along them does not climb when the player looks up.
void PhotoModeScript::ResetParentToMainCamera() {
    const Ref<Camera> eyes = MainCamera();
    cameraParent->SetPosition(eyes->Position());
    cameraParent->SetEuler({0, eyes->Object()->Euler().y, 0});
}

// The pad's figure is multiplied by the length of a step and the mouse's is not. Without a
// movement script or its look, the fallbacks are 2 for the pad, which makes 0.066 degrees a step
// for an input of 1, and 0.2 for the mouse.
float PhotoModeScript::Sensitivity() const {
    const auto body = PlayerScript::Instance()->playerMovementScript;
    const Ref<SmoothLook> look = body ? body->smoothLook : nullptr;
    if (InputManager::Instance()->LookIsGamepad()) return (look ? look->sensitivityGamepad : 2) * MOVEMENT_UPDATE_DELAY;
    return look ? look->sensitivityMouse : 0.2f;
}

void PhotoModeScript::StartPhotoMode() {
    const auto player = PlayerScript::Instance();
    // Cleared before the refresh, because the screen reads the flag back through IsSelfieMode.
    isSelfieMode = false;
    uiScript->RefreshSelfieModeUI();
    player->ChangePhotoModeCamCullMask(false);
    // Has to come before the lines below, which use the camera and its parent.
    FetchRig();

    const Ref<Camera> eyes = MainCamera();
    // The parent is moved first and the lens placed in the world afterwards; the other way round,
    // moving the parent would carry the lens away from the eyes.
    ResetParentToMainCamera();
    photoModeCamera->Object()->SetPose(eyes->Position(), eyes->Object()->Rotation());
    photoModeCamera->Object()->SetActive(true);

    player->SetMainCameras(false, SourceList::kDefault);
    // The line round what the look last rested on would stand in the picture; the look gathers afresh afterwards.
    player->playerInteractScript->ClearAllTriggerEvents();
    // So would the signs over people and things: a member's complaint, a diner's order, a quest's mark.
    World<UiSystem>().ShowMarkers(false);
    // Only the holds that are there are taken, so that only those are given back: from the PC there is no phone.
    takenCursorSources.clear();
    for (const char* source : kCursorSources) {
        if (!player->IsCursorHeldBy(source)) continue;
        takenCursorSources.emplace_back(source);
        player->SetCursor(false, source);
    }

    isCrouched = false;
    uiScript->SetCrouched(false);
    movementPaused = false;
    // Stopping the old routine first keeps a second start from leaving two routines that would
    // move the camera twice per step.
    movement.Stop();
    movement = StartRoutine(Movement());
    player->playerModelController->EnterPhotoMode();
    if (const auto animator = player->playerModelController->Get<Animator>()) {
        // The old setting is kept in the same stroke, for EndPhotoMode to put back.
        animatorWasUnscaled = std::exchange(animator->unscaledTime, true);  // it poses while the game is paused
    }
}

// Also copes with a player that is already gone: the flag, the screen, the camera, the markers and
// the routine are still dealt with, and the rest is skipped.
void PhotoModeScript::EndPhotoMode() {
    const auto player = PlayerScript::Existing();
    isSelfieMode = false;
    uiScript->RefreshSelfieModeUI();
    if (photoModeCamera) photoModeCamera->Object()->SetActive(false);
    const auto modes = GameInputManager::Existing();
    // The markers stay hidden if a cutscene is running; without an input manager they are shown.
    World<UiSystem>().ShowMarkers(!modes || !modes->IsInCutscene());
    if (!player) return movement.Stop();
    if (cameraParent) cameraParent->SetPosition(MainCamera()->Position());
    player->SetMainCameras(true, SourceList::kDefault);
    for (const std::string& source : takenCursorSources) player->SetCursor(true, source);
    takenCursorSources.clear();
    // The first listed pose and cleared expressions are applied before the model controller leaves
    // photo mode.
    ApplySelfiePose(0);
    ResetExpression();
    movement.Stop();
    player->playerModelController->ExitPhotoMode();
    if (const auto animator = player->playerModelController->Get<Animator>())
        animator->unscaledTime = animatorWasUnscaled;
}

// Runs without end until its handle is stopped. Each step counts as exactly 0.033 seconds, however
// long the wait really took.
Routine PhotoModeScript::Movement() {
    while (true) {
        // The wait stands before the pause check, so a paused round still waits instead of
        // spinning.
        co_await RealSeconds(MOVEMENT_UPDATE_DELAY);
        if (movementPaused) continue;
        isSelfieMode ? MovementSelfieMode() : MovementNormalMode();
    }
}

// One step of flying: drop the blocked directions, move, pull back within reach, set the height
// from the ground, then turn.
void PhotoModeScript::MovementNormalMode() {
    Vec2 input = inputManager->GetMovementInput();
    const Vec3 from = cameraParent->Position();
    // With a height of 1.75 this lies 1.3125 below the camera, about 0.44 m above the floor. A
    // sphere of radius 1 round a standing camera reaches down only to 0.75 m, so the low ray finds
    // obstacles beneath it.
    const Vec3 low = from - kUp * (0.75f * cameraHeightFromFloor);
    const auto blocked = [&](Vec3 direction) {
        if (Physics::SphereCast({from, direction}, playerCollisionRadius, playerCollisionRadius,
                                cameraMovementRaycastLayerMask, Triggers::Ignore))
            return true;
        return static_cast<bool>(Physics::Raycast({low, direction}, playerCollisionRadius,
                                                  cameraMovementRaycastLayerMask, Triggers::Ignore));
    };
    const Vec3 forward = cameraParent->Forward();
    const Vec3 right = cameraParent->Right();
    // The two axes are checked apart, each in the direction it is pushed, so a slanting push into
    // a wall loses one part and slides along with the other.
    if (input.y != 0 && blocked(input.y > 0 ? forward : -forward)) input.y = 0;
    if (input.x != 0 && blocked(input.x > 0 ? right : -right)) input.x = 0;

    // A full push moves 0.25 * 0.033 = 0.00825 m per step.
    Vec3 position = from + forward * (input.y * cameraMoveSpeed * MOVEMENT_UPDATE_DELAY);
    position += right * (input.x * cameraMoveSpeed * MOVEMENT_UPDATE_DELAY);
    const Vec3 eye = MainCamera()->Position();
    // Height is left out of the distance. With the eyes at 0, 0 and a reach of 10, a place at 9,
    // 12 is 15 away and is pulled back to 6, 8.
    Vec2 away{position.x - eye.x, position.z - eye.z};
    if (glm::length(away) > maxCamDistanceFromPlayer) {
        away = glm::normalize(away) * maxCamDistanceFromPlayer;
        position = {eye.x + away.x, position.y, eye.z + away.y};
    }
    // This is where crouching takes effect, on the step after the switch. If the ray finds no
    // ground within 10 m, the height stays as it was.
    if (const RayHit ground = Physics::Raycast({position, -kUp}, 10, cameraMovementRaycastLayerMask, Triggers::Ignore))
        position.y = ground.point.y + (isCrouched ? cameraHeightWhenCrouched : cameraHeightFromFloor);
    cameraParent->SetPosition(position);

    const Vec2 look = inputManager->GetLookInput(false, true);
    const float sensitivity = Sensitivity();
    Vec3 parentAngles = cameraParent->Euler();
    parentAngles.y += look.x * sensitivity;
    // Heading goes to the parent and pitch to the lens below, so the directions of movement follow
    // the turn but stay level.
    cameraParent->SetEuler({0, parentAngles.y, 0});
    Vec3 angles = photoModeCamera->Object()->LocalEuler();
    // An angle of -10 may read as 350, which the clamp would throw to 89. The wrap brings it back
    // first: 350 + 180 = 530, repeated to 170, less 180 is -10. The limit of 89 stops the view
    // short of straight up or down.
    const float pitch = Repeat(angles.x - look.y * sensitivity + 180, 360) - 180;
    photoModeCamera->Object()->SetLocalEuler({std::clamp(pitch, -89.0f, 89.0f), 0, 0});
}

// The lens is turned first and then placed behind its own forward direction, so the centre stays
// in the middle of the picture. It turns at half the normal sensitivity.
void PhotoModeScript::MovementSelfieMode() {
    const Vec2 look = inputManager->GetLookInput(false, true);
    const float step = Sensitivity() / 2;
    const Ref<SceneObject> lens = photoModeCamera->Object();
    const Vec3 centre = cameraParent->Position();
    // Two points that coincide give no direction to look in, so the old rotation is kept then.
    if (glm::length(centre - lens->Position()) > 1e-4f) lens->SetRotation(LookRotation(centre - lens->Position()));

    Vec3 angles = lens->Euler();
    // Brings the angle near zero before the clamp, as 350 to -10 or -350 to 10.
    float pitch = angles.x > 90 ? angles.x - 360 : angles.x < -90 ? angles.x + 360 : angles.x;
    pitch = std::fmod(pitch - look.y * step, 360.0f);
    lens->SetEuler({std::clamp(pitch, -89.0f, 89.0f), angles.y + look.x * step, 0});

    const Vec3 back = -lens->Forward();
    // A wall behind the lens shortens only the actual radius. With 2 wished for and a hit at 1.3
    // the lens stands at 1.3, and it moves out to 2 again once the way is free, because the wish
    // is kept.
    const RayHit wall = Physics::SphereCast({centre, back}, selfieModeCollisionRadius, currSelfieRadius,
                                            cameraMovementRaycastLayerMask, Triggers::Ignore);
    currActualSelfieRadius = wall ? wall.distance : currSelfieRadius;
    lens->SetPosition(centre + back * currActualSelfieRadius);
}

void PhotoModeScript::ToggleSelfieMode() {
    // ToggleCrouch refuses in selfie mode, so a crouch left on here could not be switched off
    // until the mode ended.
    if (isCrouched) {
        isCrouched = false;
        uiScript->SetCrouched(false);
    }
    isSelfieMode = !isSelfieMode;
    uiScript->RefreshSelfieModeUI();
    PlayerScript::Instance()->ChangePhotoModeCamCullMask(isSelfieMode);
    ResetExpression();
    ApplySelfiePose(0);
    // In selfie mode this puts the centre of the circle at the player's eyes; on the way back it
    // ends any distance flown before.
    ResetParentToMainCamera();

    const Ref<SceneObject> lens = photoModeCamera->Object();
    const Ref<Camera> eyes = MainCamera();
    if (isSelfieMode) {
        // Both radii are set before the slider is refreshed, since the slider reads the current
        // one.
        currSelfieRadius = currActualSelfieRadius = defaultSelfieModeDistance;
        uiScript->RefreshZoomSlider();
        const Vec3 front = eyes->Object()->Forward();
        // The lens starts in front of the player, one radius away, and faces back.
        lens->SetPosition(cameraParent->Position() + front * currSelfieRadius);
        lens->SetRotation(LookRotation(-front));
    } else {
        lens->SetPose(eyes->Position(), eyes->Object()->Rotation());
    }
}

void PhotoModeScript::ToggleCrouch() {
    if (isSelfieMode) return;
    isCrouched = !isCrouched;
    uiScript->SetCrouched(isCrouched);
}

void PhotoModeScript::ApplySelfiePose(int index) {
    // The index counts within the list, while the animator is given the entry's own number. With
    // an empty list even the resets to pose 0 do nothing.
    if (index < 0 || index >= Count(poseList)) return;
    if (const auto player = PlayerScript::Existing())
        player->playerModelController->ApplyPose(poseList[index].animatorPoseIdx);
}

// Takes the blend shape's own number, not a place in the list. The listed shapes are set to 0
// first, so that two expressions do not mix on one face.
void PhotoModeScript::ApplyExpression(int blendShapeIdx) {
    ResetExpression();
    if (const auto player = PlayerScript::Existing()) player->_playerSkinApplier->SetBlendShape(blendShapeIdx, 100);
}

void PhotoModeScript::ResetExpression() {
    const auto player = PlayerScript::Existing();
    if (!player) return;
    for (const PhotoModeExpressionContainer& expression : expressionList)
        player->_playerSkinApplier->SetBlendShape(expression.blendShapeIdx, 0);
}

void PhotoModeScript::ZoomSliderChanged(float value) {
    if (!isSelfieMode) return;
    // The slider is not refreshed, as the value comes from it. The lens moves on the next step.
    currSelfieRadius = std::clamp(value, minSelfieModeDistance, maxSelfieModeDistance);
}

void PhotoModeScript::ChangeZoom(float step) {
    if (!isSelfieMode) return;
    // A positive step brings the lens closer: from 2 a step of 1 gives 1, and another would give 0
    // but stops at 0.8.
    currSelfieRadius = std::clamp(currSelfieRadius - step, minSelfieModeDistance, maxSelfieModeDistance);
    uiScript->RefreshZoomSlider();
}

// Holds the camera still for the picture; SaveImageToGallery lets it go again and brings the
// controls back.
void PhotoModeScript::Capture() {
    movementPaused = true;
    const glm::ivec2 size = World<Graphics>().ScreenSize();
    const Bitmap picture = World<Graphics>().Photograph(*photoModeCamera, size);
    // Noted before saving, so the achievement goes by the mode in which the picture was taken.
    const bool selfie = isSelfieMode;
    SaveImageToGallery(picture);
    if (selfie) AchievementManager::Instance()->AddAchievementProgress(AchievementGroup::TakeSelfie, 1);
}

void PhotoModeScript::SaveImageToGallery(const Bitmap& picture) {
    GalleryPicture saved{.album = albumTitle,
                         .name = fmt::format("{} {}", albumTitle, LocalTicks()),
                         .width = picture.size.x,
                         .height = picture.size.y};
    saved.mimeType = "image/png";
    // Four bytes a pixel: a picture of 1920 by 1080 takes 8,294,400 bytes, reserved at once so the
    // vector need not grow on the way.
    saved.pixels.reserve(picture.pixels.size() * 4);
    for (int y = picture.size.y - 1; y >= 0; --y) {  // the gallery wants the top row first
        for (int x = 0; x < picture.size.x; ++x) {
            const Rgba8& pixel = picture.At(x, y);
            saved.pixels.insert(saved.pixels.end(), {pixel.r, pixel.g, pixel.b, pixel.a});
        }
    }
    Services::Pictures().SavePicture(std::move(saved), {this, &PhotoModeScript::OnSaved});
    // The controls and the movement return without regard to the outcome, which is left to
    // OnSaved.
    uiScript->SetUIElements(true);
    movementPaused = false;
}

// A failure is logged and told to the player, and the save is not tried again.
void PhotoModeScript::OnSaved(const ServiceResult& result) {
    if (!result) {
        Log::Warning("Save media to gallery failed with error. Error: {}", result.error);
        return Notify("photo-mode-capture-failed", {.bypassStopNotify = true});
    }
    Log::Info("Save image to gallery finished successfully");
    Notify("photo-mode-capture-success", {.bypassStopNotify = true});
}

void PhotoModePoseGrid::Describe(Type<PhotoModePoseGrid>& type) {
    type.Field("icon", &PhotoModePoseGrid::icon).Required();
    type.Field("btn", &PhotoModePoseGrid::btn).Required();
}

void PhotoModePoseGrid::SetUi(int index, Ref<PhotoModeUI> ui) {
    uiScript = ui;
    container = ui->Script()->Poses().at(index);
    icon->SetSprite(container.icon);
    // An entry may be set up more than once. Dropping its earlier handler first keeps one click
    // from choosing twice.
    btn->onClick.RemoveOwner(this);
    btn->onClick.Add({this, [this, index] { uiScript->OnClickPose(index); }});
}

void PhotoModeExpressionGrid::Describe(Type<PhotoModeExpressionGrid>& type) {
    type.Field("icon", &PhotoModeExpressionGrid::icon).Required();
    type.Field("btn", &PhotoModeExpressionGrid::btn).Required();
}

void PhotoModeExpressionGrid::SetUi(int index, Ref<PhotoModeUI> ui) {
    uiScript = ui;
    container = ui->Script()->Expressions().at(index);
    icon->SetSprite(container.icon);
    btn->onClick.RemoveOwner(this);
    // Passes on the blend shape's number, read at the click, where the pose grid passes its place
    // in the list.
    btn->onClick.Add({this, [this] { uiScript->OnClickExpression(container.blendShapeIdx); }});
}

}  // namespace pundo
