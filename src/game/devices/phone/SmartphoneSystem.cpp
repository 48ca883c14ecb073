/*
 * Raises and lowers the player's phone and holds the player's controls while it is out. Opening
 * and closing each start an animation and finish in its callback, and isAnimating refuses a second
 * start in between. The phone counts as open for as long as its animated object is active, which
 * includes both animations. A wish to put the phone away during an animation is kept in
 * closeWhenOut and settled by the finishing callback.
 */
#include "game/devices/phone/SmartphoneSystem.h"

#include <utility>

#include "game/devices/phone/SmartphoneUIScript.h"
#include "game/devices/phone/calls/PlayerHandCallingScript.h"
#include "game/devices/phone/calls/SmartphonePhoneScreen.h"
#include "game/framework/audio/AudioManager.h"
#include "game/framework/input/InputManager.h"
#include "game/player/PlayerScript.h"
#include "game/player/hands/PickupPlaceScript.h"
#include "game/quests/Tutorials.h"
#include "game/ui/GameUIScreensManager.h"
#include "game/ui/animation/AnimationOpenClose.h"
#include "game/ui/hud/GameHud.h"
#include "game/ui/notices/Notices.h"

namespace pundo {
namespace {

// Holding and releasing use the same source name, so the release refers to the hold that the phone
// placed.
constexpr std::string_view kLockSource = "phone";

bool IsLockedByTutorial() {
    return Tutorials::Locked(TutorialLock::Phone);
}

void HoldPlayer(bool held) {
    // The two flags run opposite ways: held turns pointer mode on and the hotbar off.
    PlayerScript::Instance()->SetPointerMode(held, kLockSource);
    GameHud::Instance()->SetHotbar(!held, kLockSource);
}

void ShowTouchControls(bool shown) {
    if (const auto controls = GameHud::Instance()->mobileControls) controls->SetActive(shown);
}

void PutNotepadAway() {
    if (const auto hand = PlayerHandCallingScript::OfPlayer()) hand->AnimEventDoneNote();
}

}  // namespace

void SmartphoneSystem::Describe(Type<SmartphoneSystem>& type) {
    using Self = SmartphoneSystem;
    type.Field("phoneCanvas", &Self::phoneCanvas).Required();
    type.Field("phoneUiAnim", &Self::phoneUiAnim).Required();
    type.Field("smartphoneUi", &Self::smartphoneUi).Required();
    type.Field("closeSmartphoneBtnCanvas", &Self::closeSmartphoneBtnCanvas).Required();
    type.Field("incomingCallRingSfx", &Self::incomingCallRingSfx).Required();
    type.Operation("OpenSmartphone", &Self::OpenSmartphone);
    type.Operation("CloseSmartphone", &Self::CloseSmartphone);
    type.Operation("BackBtnPressed", &Self::BackBtnPressed);
}

Ref<SmartphoneSystem> SmartphoneSystem::OfPlayer() {
    const auto player = PlayerScript::Existing();
    return player ? player->smartphoneSystem : nullptr;
}

void SmartphoneSystem::OnCreate() {
    // Hidden at the start, as IsSmartphoneOpen would otherwise report an open phone.
    phoneUiAnim->SetActive(false);
    closeSmartphoneBtnCanvas->SetActive(false);
}

void SmartphoneSystem::OnFrame() {
    const auto input = InputManager::Instance();
    if (!input->IsGamepad() || !IsSmartphoneOpen()) return;
    // The buttons belong to a screen that lies over the phone.
    if (GameUIScreensManager::Instance()->IsScreenOpen()) return;

    if (input->closeMenuAction->Pressed()) {
        CloseSmartphone();
    } else if (input->backAction->Pressed()) {
        BackBtnPressed();
    }
}

bool SmartphoneSystem::IsSmartphoneOpen() const {
    // Already true when opening begins and still true until FinishClosing, so isAnimating is
    // needed to tell a moving phone from one at rest.
    return phoneUiAnim->Object()->IsActiveSelf();
}

void SmartphoneSystem::OpenSmartphone() {
    if (isAnimating) return;
    HoldPlayer(true);
    RefreshRedNotifIncomingCall();

    // Set before the animation starts, so that a callback arriving at once could still clear it.
    isAnimating = true;
    phoneUiAnim->SetActive(true);
    phoneUiAnim->AnimationOpen({.OnDoneAnimating = {this, &SmartphoneSystem::FinishOpening}});

    PlayerScript::Instance()->pickupScript->AnimHandDown();
    PlaySFX("Tablet Open");
    ShowTouchControls(false);
}

void SmartphoneSystem::FinishOpening() {
    // Cleared first, because CloseSmartphone below does nothing while an animation is marked as
    // running.
    isAnimating = false;
    closeSmartphoneBtnCanvas->SetActive(true);
    smartphoneUi->OpenMenu();
    // The wish is used up even if the tutorial lock then refuses the closing.
    if (std::exchange(closeWhenOut, false)) CloseSmartphone();
}

void SmartphoneSystem::CloseSmartphone() {
    if (isAnimating || !IsSmartphoneOpen() || IsLockedByTutorial()) return;
    // The player is released as soon as closing begins, whereas the touch controls return only in
    // FinishClosing.
    HoldPlayer(false);

    isAnimating = true;
    phoneUiAnim->AnimationClose({.OnDoneAnimating = {this, &SmartphoneSystem::FinishClosing}});

    PutNotepadAway();
    PlaySFX("Tablet Close");
    PlayerScript::Instance()->pickupScript->AnimHandUp();
    closeSmartphoneBtnCanvas->SetActive(false);
}

void SmartphoneSystem::FinishClosing() {
    isAnimating = false;
    // A PutAway made while the phone was closing is already fulfilled. Left set, it would shut the
    // phone right after its next opening.
    closeWhenOut = false;
    phoneUiAnim->SetActive(false);
    smartphoneUi->CloseUI();
    PutNotepadAway();
    ShowTouchControls(true);
}

void SmartphoneSystem::PutAway() {
    // On its way down, the phone's closing clears the wish again.
    if (isAnimating) {
        // Closing is refused during an animation, so the wish is stored; FinishOpening acts on it
        // once the phone is fully out.
        closeWhenOut = true;
        return;
    }
    CloseSmartphone();
}

void SmartphoneSystem::OpenCloseSmartphone() {
    // The lock blocks the toggle in both directions, with a refusal; at the cashier the press is
    // simply ignored.
    if (IsLockedByTutorial()) return Refuse("finish-tutorial-first", {.silent = true});
    if (PlayerScript::Instance()->IsAtCashier()) return;
    IsSmartphoneOpen() ? CloseSmartphone() : OpenSmartphone();
}

void SmartphoneSystem::BackBtnPressed() {
    // The phone's own screens get the press first, and the phone closes only if they report that
    // they did not use it.
    if (!smartphoneUi->PressBackBtn()) CloseSmartphone();
}

void SmartphoneSystem::RefreshRedNotifIncomingCall() {
    smartphoneUi->phoneCallRedNotification->SetActive(!smartphoneUi->phonePanel->IsIncomingCallAvailable());
}

}  // namespace pundo
