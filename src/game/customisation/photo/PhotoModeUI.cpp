/*
 * Runs the photo screen and turns its clicks into calls on the photo script. The script holds the
 * mode, the crouch and the zoom, and calls back here to have them shown. Taking a picture is a
 * chain: the controls go, the flash opens and closes, the script captures and then asks for the
 * controls again. The pose menu belongs to selfie mode and brings the cursor with it.
 */
#include "engine/ui/Image.h"
#include "engine/ui/UiQueries.h"
#include "engine/ui/widgets/Slider.h"
#include "engine/ui/widgets/Widget.h"
#include "game/customisation/photo/PhotoModeScript.h"
#include "game/devices/phone/SmartphoneSystem.h"
#include "game/framework/audio/AudioManager.h"
#include "game/player/PlayerScript.h"
#include "game/ui/OpenClosePopUp.h"
#include "game/ui/animation/AnimationOpenClose.h"

namespace pundo {
namespace {

// The same sources whose holds StartPhotoMode takes away; here they are switched along with the
// pose menu.
constexpr const char* kCursorSources[] = {"phone", SourceList::kDefault};

void SetPhoneCanvas(bool shown) {
    // Without a phone there is no canvas to switch, and nothing happens.
    if (const auto phone = SmartphoneSystem::OfPlayer()) phone->SetCanvas(shown);
}

}  // namespace

void PhotoModeUI::Describe(Type<PhotoModeUI>& type) {
    using Self = PhotoModeUI;
    type.Base<AnimatedScreen>();
    type.Field("uiElements", &Self::uiElements).Required();
    type.Field("photoModeScript", &Self::photoModeScript).Required();
    type.Field("flashImg", &Self::flashImg).Required();
    type.Field("flashAnim", &Self::flashAnim).Required();
    type.Field("activeBtnColor", &Self::activeBtnColor);
    type.Field("crouchBtnIcon", &Self::crouchBtnIcon).Required();
    type.Field("objectsDuringSelfieMode", &Self::objectsDuringSelfieMode);
    type.Field("zoomSlider", &Self::zoomSlider).Required();
    type.Field("poseMenu", &Self::poseMenu).Required();
    type.Field("poseGridPrefab", &Self::poseGridPrefab).Required();
    type.Field("poseGridParent", &Self::poseGridParent).Required();
    type.Field("expresisonGridPrefab", &Self::expresisonGridPrefab).Required();
    type.Field("expressionGridParent", &Self::expressionGridParent).Required();
    type.Operation("OnClickCapture", &Self::OnClickCapture);
    type.Operation("OnClickSelfieMode", &Self::OnClickSelfieMode);
    type.Operation("OnClickCrouchBtn", &Self::OnClickCrouchBtn);
    type.Operation("OnClickPoseMenu", &Self::OnClickPoseMenu);
    type.Operation("OnZoomSliderChanged", &Self::OnZoomSliderChanged);
    // Both zoom buttons share one method, so each operation fixes its direction here.
    type.Operation("OnZoomIn", [](PhotoModeUI& ui) { ui.OnZoomChangeBtnClicked(true); });
    type.Operation("OnZoomOut", [](PhotoModeUI& ui) { ui.OnZoomChangeBtnClicked(false); });
    type.Operation("BackBtnPressed", &Self::BackBtnPressed);
}

void PhotoModeUI::OpenMenu() {
    SetActive(true);
    SetUIElements(true);
    // Calls back into this screen to reset the selfie objects and the crouch icon, so the screen
    // is made active beforehand.
    photoModeScript->StartPhotoMode();
    for (const auto& anim : anims) anim->SetActive(true);
    AnimationOpenClose::OpenAll(anims);
    SetPhoneCanvas(false);
    Initialize();
}

void PhotoModeUI::Initialize() {
    // Done at each opening, so the pose menu starts out hidden; what follows the check is built
    // once and kept for later openings.
    poseMenu->Object()->SetActive(false);
    if (hasInit) return;
    hasInit = true;
    poseGridList.Show(Count(photoModeScript->Poses()), poseGridPrefab, poseGridParent,
                      [&](int index, PhotoModePoseGrid& grid) { grid.SetUi(index, this); });
    expressionGridList.Show(Count(photoModeScript->Expressions()), expresisonGridPrefab, expressionGridParent,
                            [&](int index, PhotoModeExpressionGrid& grid) { grid.SetUi(index, this); });
    // The slider's value is the radius itself in metres, so its ends are the limits that the
    // script clamps to.
    zoomSlider->SetRange(photoModeScript->MinSelfieModeDistance(), photoModeScript->MaxSelfieModeDistance());
}

void PhotoModeUI::CloseMenu() {
    Log::Info("CLOSE");
    SetUIElements(false);
    photoModeScript->EndPhotoMode();
    // Switched off at once, without its closing animation, since the whole screen is going.
    if (IsPoseMenuOpen()) poseMenu->Object()->SetActive(false);
    AnimatedScreen::CloseMenu();
    SetPhoneCanvas(true);
}

void PhotoModeUI::BackBtnPressed() {
    Log::Info("BACK");
    // The first press only closes the pose menu; the next one leaves photo mode.
    if (IsPoseMenuOpen()) return OnClickPoseMenu();
    CloseUI();
}

void PhotoModeUI::SetUIElements(bool isActive) {
    uiElements->SetActive(isActive);
    // Showing the controls also puts the flash away. Hiding them leaves it alone, because the
    // shutter hides them just before the flash.
    if (isActive) flashImg->Object()->SetActive(false);
}

void PhotoModeUI::RefreshSelfieModeUI() {
    objectsDuringSelfieMode.ActivateDeactivateObjects(photoModeScript->IsSelfieMode());
}

void PhotoModeUI::SetCrouched(bool crouched) {
    crouchBtnIcon->SetColor(crouched ? activeBtnColor : kWhite);
}

void PhotoModeUI::RefreshZoomSlider() {
    // Set silently so that the refresh does not return as a change made by the player.
    zoomSlider->SetValueSilently(photoModeScript->CurrSelfieRadius());
}

bool PhotoModeUI::IsPoseMenuOpen() const {
    // Goes by whether the object is active, so a menu that is still fading out counts as open.
    return poseMenu->Object()->IsActive();
}

void PhotoModeUI::OnClickCapture() {
    // Not while the pose menu shows, fading out too, which would stand in the picture: the click that closed it, or
    // the second of a double click on its close button, comes as the cursor goes and finds the shutter.
    if (capturing || IsPoseMenuOpen()) return;
    // Stays set until the flash has closed, so further clicks on the shutter in between are
    // ignored.
    capturing = true;
    SetUIElements(false);
    PlaySFX("Camera Snapshot");
    Flash();
}

// The flash comes and goes before the picture is taken, so that the controls and the flash are out of it.
void PhotoModeUI::Flash() {
    // Shown before its animation starts; the closing is chained to the end of the opening.
    flashImg->Object()->SetActive(true);
    flashAnim->AnimationOpen({.OnDoneAnimating = {this, [this] {
                                                      flashAnim->AnimationClose(
                                                          {.OnDoneAnimating = {this, [this] {
                                                                                   // The flash is off before the capture, which would
                                                                                   // otherwise photograph a screen still in use.
                                                                                   // Capture ends by showing the controls again, so
                                                                                   // nothing here has to.
                                                                                   flashImg->Object()->SetActive(false);
                                                                                   capturing = false;
                                                                                   photoModeScript->Capture();
                                                                               }}});
                                                  }}});
}

void PhotoModeUI::OnClickSelfieMode() {
    // The menu is closed while selfie mode is still on; after the toggle OnClickPoseMenu would
    // return at once and leave the menu open.
    if (IsPoseMenuOpen()) OnClickPoseMenu();
    photoModeScript->ToggleSelfieMode();
}

void PhotoModeUI::OnClickCrouchBtn() {
    photoModeScript->ToggleCrouch();
}

void PhotoModeUI::OnClickPoseMenu() {
    if (!photoModeScript->IsSelfieMode()) return;
    const auto player = PlayerScript::Instance();
    // Read once before the menu changes, so the menu and the cursor below follow the same
    // decision.
    const bool open = !IsPoseMenuOpen();
    if (open) {
        poseMenu->OpenMenu({this, [this] { FocusFirstPose(); }});
    } else {
        poseMenu->CloseMenu();
    }
    for (const char* source : kCursorSources) player->SetCursor(open, source);
}

// A pad or the arrow keys start on the first pose rather than on whatever the menu faded in over.
void PhotoModeUI::FocusFirstPose() {
    const Ref<Widget> focused = Ui::Focused();
    // Focus that is already inside the menu is the player's choice and is left there.
    if (focused && focused->Object()->IsWithin(*poseMenu->Object())) return;
    const auto poses = poseGridParent->Children();
    if (poses.empty()) return;
    // If the first entry has no widget, or one that is not active and enabled, the focus stays
    // where it was.
    if (const auto first = poses.front()->Get<Widget>(); first && first->IsActiveAndEnabled()) first->Focus();
}

void PhotoModeUI::OnZoomSliderChanged(float value) {
    photoModeScript->ZoomSliderChanged(value);
}

void PhotoModeUI::OnZoomChangeBtnClicked(bool zoomIn) {
    // One click is worth a metre. The script subtracts the step, so zooming in makes the radius
    // smaller.
    photoModeScript->ChangeZoom(zoomIn ? 1.0f : -1.0f);
}

void PhotoModeUI::OnClickPose(int index) {
    photoModeScript->ApplySelfiePose(index);
}

void PhotoModeUI::OnClickExpression(int blendShapeIdx) {
    photoModeScript->ApplyExpression(blendShapeIdx);
}

}  // namespace pundo
