/*
 * Runs the phone's calls as a small state machine over Idle, Dialing, Ringing, Declined and
 * InCall. A dialled call waits out a random time and an incoming one waits for the player, and
 * both then meet in TriggerCallEffect, which declines the call, starts a dialogue or plays a
 * message. OnFrame measures the current state against stateDuration, and SetState restarts that
 * timer but leaves the duration to its caller. currCalling holds a copy of the contact for the
 * whole call, and is empty for an unknown number. OnClickHangup is the common way back to Idle and
 * the keypad.
 */
#include "game/devices/phone/calls/SmartphonePhoneScreen.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/Sound.h"
#include "engine/core/Random.h"
#include "engine/ui/Image.h"
#include "game/devices/phone/SmartphoneSystem.h"
#include "game/devices/phone/calls/PlayerHandCallingScript.h"
#include "game/framework/audio/AudioManager.h"
#include "game/framework/localisation/LanguageText.h"
#include "game/quests/Quests.h"
#include "game/quests/core/QuestManager.h"
#include "game/quests/dialogue/QuestDialogScript.h"
#include "game/ui/notices/Notices.h"

namespace pundo {
namespace {

// In seconds.
constexpr float kDeclinedDuration = 2;
// Used when a message has no clip to take a length from, so that the call still ends by itself.
constexpr float kSilentCallDuration = 2;
// About 2 hours 46 minutes, so that in practice the end of the dialogue closes the call and not
// the timer.
constexpr float kDialogueCallDuration = 9999;

void PoseHands(void (PlayerHandCallingScript::*pose)()) {
    if (const auto hands = PlayerHandCallingScript::OfPlayer()) (hands.Get()->*pose)();
}

// Takes the quest from start to claim in one go. The claim matters to this screen because
// IsAvailable asks for claimed quests, so a contact tied to this quest drops out once the claim
// has gone through.
void CompleteQuest(const std::string& questID) {
    const auto quests = QuestManager::Instance();
    quests->StartQuest(questID);
    quests->AddQuestProgress(questID, 1);
    quests->ClaimCompletedQuest(questID);
}

}  // namespace

void CallNumberEffectsContainer::Describe(Type<CallNumberEffectsContainer>& type) {
    using Self = CallNumberEffectsContainer;
    type.Field("number", &Self::number);
    type.Field("contactNameStringId", &Self::contactNameStringId).Names("text");
    type.Field("contactIcon", &Self::contactIcon);
    type.Field("effectType", &Self::effectType);
    type.Field("effectId", &Self::effectId);
    type.Field("availableWhenThisQuestComplete", &Self::availableWhenThisQuestComplete).Names("quest");
    type.Field("unavailableWhenThisQuestComplete", &Self::unavailableWhenThisQuestComplete).Names("quest");
    type.Field("completeAboveQuestWhenDialogueEnds", &Self::completeAboveQuestWhenDialogueEnds);
}

// Describes a window between two quests: a contact opens when the first is claimed and closes when
// the second is. An empty first quest means that it is open from the start.
bool CallNumberEffectsContainer::IsAvailable() const {
    return (availableWhenThisQuestComplete.empty() || Quests::Claimed(availableWhenThisQuestComplete)) &&
           !Quests::Claimed(unavailableWhenThisQuestComplete);
}

void SmartphonePhoneScreen::Describe(Type<SmartphonePhoneScreen>& type) {
    using Self = SmartphonePhoneScreen;
    type.Base<AnimatedScreen>();
    type.Field("keypadPanel", &Self::keypadPanel).Required();
    type.Field("callPanel", &Self::callPanel).Required();
    type.Field("playerCallingPanel", &Self::playerCallingPanel).Required();
    type.Field("receivingCallPanel", &Self::receivingCallPanel).Required();
    type.Field("enteredNumberText", &Self::enteredNumberText).Required();
    type.Field("eraseBtn", &Self::eraseBtn).Required();
    type.Field("callingContactName", &Self::callingContactName).Required();
    type.Field("callingContactIcon", &Self::callingContactIcon).Required();
    type.Field("callingUnknownIcon", &Self::callingUnknownIcon);
    type.Field("callingStatDialing", &Self::callingStatDialing).Required();
    type.Field("callingStatDeclined", &Self::callingStatDeclined).Required();
    type.Field("callingStatInCall", &Self::callingStatInCall).Required();
    type.Field("dialingSFX", &Self::dialingSFX).Required();
    type.Field("dialingRandomDur", &Self::dialingRandomDur);
    type.Field("callSfxAudioSource", &Self::callSfxAudioSource).Required();
    type.Field("dialogScript", &Self::dialogScript).Required();
    type.Field("transparentBlocker", &Self::transparentBlocker).Required();
    type.Field("numberEffectsList", &Self::numberEffectsList);
    type.Field("incomingCallEffectsList", &Self::incomingCallEffectsList);
    type.Operation("Init", &Self::Init);
    type.Operation("OnClickNumberBtn", &Self::OnClickNumberBtn);
    type.Operation("OnClickEraseBtn", &Self::OnClickEraseBtn);
    type.Operation("OnClickCallBtn", &Self::OnClickCallBtn);
    type.Operation("OnClickHangup", &Self::OnClickHangup);
    type.Operation("IncomingCall", &Self::IncomingCall);
    type.Operation("OnClickIncomingPickupBtn", &Self::OnClickIncomingPickupBtn);
    type.Operation("OnClickIncomingDeclineBtn", &Self::OnClickIncomingDeclineBtn);
    type.Operation("NextDayResetState", &Self::NextDayResetState);
    type.Operation("ShowAnimTakeNote", &Self::ShowAnimTakeNote);
}

void SmartphonePhoneScreen::OpenMenu() {
    PhoneApp::OpenMenu();
    Init();
    // Comes after Init, which brings back the keypad. In the other order a call that is ringing
    // would be covered by it.
    OpenCallIncoming();
}

void SmartphonePhoneScreen::CloseMenu() {
    PhoneApp::CloseMenu();
    if (IsOnTheLine()) OnClickHangup();
}

// Back is ignored while dialling or talking, so those calls end through hanging up or by
// themselves. In the other states it closes the app.
void SmartphonePhoneScreen::BackBtnPressed() {
    if (state != CallState::InCall && state != CallState::Dialing) CloseMenu();
}

void SmartphonePhoneScreen::OnFrame() {
    if (!IsOnTheLine()) return;
    timer += Time::Delta();
    const int seconds = static_cast<int>(timer);
    // The fraction of a second is cut off, so 75.4 seconds show as 01:15. Minutes are not carried
    // into hours, so an hour shows as 60:00.
    if (state == CallState::InCall) callingStatInCall->SetText(fmt::format("{:02}:{:02}", seconds / 60, seconds % 60));
    // The end of dialling leads to the call's outcome; any other timed state ends by hanging up.
    if (timer >= stateDuration) state == CallState::Dialing ? TriggerCallEffect() : OnClickHangup();
}

// Resets the panels, the sounds and the number, but not the call state, which is why OpenMenu can
// use it while a call is ringing.
void SmartphonePhoneScreen::Init() {
    keypadPanel->SetActive(true);
    callPanel->SetActive(false);
    dialingSFX->SetActive(false);
    callSfxAudioSource->SetActive(false);
    SetNumber("");
}

void SmartphonePhoneScreen::OnClickNumberBtn(const std::string& digit) {
    // The length is checked before the digit is added, so presses at the limit are ignored.
    if (Count(enteredNumber) < PHONE_NUMBER_INPUT_LIMIT) SetNumber(enteredNumber + digit);
}

void SmartphonePhoneScreen::OnClickEraseBtn() {
    if (!enteredNumber.empty()) SetNumber(enteredNumber.substr(0, enteredNumber.size() - 1));
}

void SmartphonePhoneScreen::OnClickCallBtn() {
    if (enteredNumber.empty()) return;
    // Takes the first entry that has this number and is available now. Several entries can
    // therefore share a number and replace each other as quests are claimed.
    const auto* contact = FindIf(numberEffectsList, [this](const CallNumberEffectsContainer& candidate) {
        return candidate.number == enteredNumber && candidate.IsAvailable();
    });
    // An unknown number still dials. The empty contact only shows when TriggerCallEffect declines
    // the call.
    currCalling = contact ? std::optional(*contact) : std::nullopt;

    SetState(CallState::Dialing);
    stateDuration = Random::Real(dialingRandomDur);
    ShowCallView();
    PoseHands(&PlayerHandCallingScript::ShowAnimTakeCall);
}

void SmartphonePhoneScreen::OnClickHangup() {
    if (state == CallState::Idle) return;
    // Asked before the state becomes Idle, since afterwards it would no longer be known that a
    // call was in progress.
    if (IsOnTheLine()) PoseHands(&PlayerHandCallingScript::ShowAnimDoneCall);
    transparentBlocker->SetActive(false);
    currCalling.reset();
    SetState(CallState::Idle);
    Init();
}

void SmartphonePhoneScreen::IncomingCall(const std::string& callerId) {
    // Searches from the end, so the last entry for a caller wins, unlike dialling, where the first
    // one does. Availability is not checked here. A caller that is not listed or has no number
    // does not ring.
    const auto caller = std::ranges::find(incomingCallEffectsList.rbegin(), incomingCallEffectsList.rend(), callerId,
                                          &CallNumberEffectsContainer::contactNameStringId);
    if (caller == incomingCallEffectsList.rend() || caller->number.empty()) return;
    currCalling = *caller;
    SetState(CallState::Ringing);
    Notify("popup-incoming-call");
    OpenCallIncoming();
}

// Skips dialling and goes straight to the outcome, using the contact that IncomingCall stored.
void SmartphonePhoneScreen::OnClickIncomingPickupBtn() {
    PoseHands(&PlayerHandCallingScript::ShowAnimTakeCall);
    TriggerCallEffect();
}

void SmartphonePhoneScreen::OnClickIncomingDeclineBtn() {
    OnClickHangup();
}

// Only a call that is still ringing is dropped; one in any other state carries on.
void SmartphonePhoneScreen::NextDayResetState() {
    if (state == CallState::Ringing) OnClickIncomingDeclineBtn();
}

void SmartphonePhoneScreen::ShowAnimTakeNote() {
    PoseHands(&PlayerHandCallingScript::ShowAnimTakeNote);
}

// The tones, the status lines and the badge all follow from the state.
void SmartphonePhoneScreen::SetState(CallState newState) {
    // The state is stored before anything is derived from it, and the timer restarts so that each
    // state is measured from its own beginning. The player's phone has to exist, because its ring
    // and badge are updated here.
    state = newState;
    timer = 0;
    receivingCallPanel->SetActive(state == CallState::Ringing);
    playerCallingPanel->SetActive(IsOnTheLine());
    callingStatDialing->SetActive(state == CallState::Dialing);
    callingStatDeclined->SetActive(state == CallState::Declined);
    callingStatInCall->SetActive(state == CallState::InCall);
    dialingSFX->SetActive(state == CallState::Dialing);

    const auto phone = SmartphoneSystem::OfPlayer();
    phone->incomingCallRingSfx->SetActive(state == CallState::Ringing);
    phone->RefreshRedNotifIncomingCall();
}

// Every change of the number passes through here, so the erase button is shown exactly when there
// is something to erase.
void SmartphonePhoneScreen::SetNumber(std::string number) {
    enteredNumber = std::move(number);
    enteredNumberText->SetText(enteredNumber);
    eraseBtn->SetActive(!enteredNumber.empty());
}

void SmartphonePhoneScreen::ShowCallView() {
    keypadPanel->SetActive(false);
    callPanel->SetActive(true);
    // Without a contact, the unknown icon and the typed number take the place of the contact's own
    // icon and name.
    callingContactIcon->SetSprite(currCalling ? currCalling->contactIcon : callingUnknownIcon);
    if (currCalling) {
        callingContactName->SetStringID(currCalling->contactNameStringId);
    } else {
        callingContactName->SetRawText(enteredNumber);
    }
}

void SmartphonePhoneScreen::OpenCallIncoming() {
    if (state == CallState::Ringing) ShowCallView();
}

void SmartphonePhoneScreen::TriggerCallEffect() {
    // An unlisted number shows as declined for 2 seconds, after which OnFrame hangs up.
    if (!currCalling) {
        stateDuration = kDeclinedDuration;
        return SetState(CallState::Declined);
    }
    SetState(CallState::InCall);
    if (currCalling->effectType == CallNumberEffectTypeEnum::ShowDialogue) {
        StartDialogue(*currCalling);
    } else {
        PlayMessage(currCalling->effectId);
    }
}

// The contact is taken by value and copied into the callback because hanging up clears
// currCalling. A reference to it would be dead by the time the quest is read.
void SmartphonePhoneScreen::StartDialogue(CallNumberEffectsContainer contact) {
    // The same callback serves a dialogue that ends and one that has no cutscene, so the call
    // closes in both cases. The quest is completed only after the line has been closed.
    const Callback<> finish(this, [this, contact] {
        OnClickHangup();
        if (contact.completeAboveQuestWhenDialogueEnds) CompleteQuest(contact.unavailableWhenThisQuestComplete);
    });
    // The duration and the blocker are set before the dialogue starts. If the callback came at
    // once, setting them afterwards would leave the blocker up after the hang-up that removes it.
    stateDuration = kDialogueCallDuration;
    transparentBlocker->SetActive(true);
    dialogScript->StartStartingCutscene(contact.effectId, {.OnNoCutscene = finish, .OnCutsceneFinish = finish});
}

void SmartphonePhoneScreen::PlayMessage(const std::string& soundID) {
    const auto message = AudioManager::Instance()->GetSFXAudioData(soundID);
    const Ref<Sound> clip = message ? message->GetSoundClip() : nullptr;
    callSfxAudioSource->SetClip(clip);
    if (message) callSfxAudioSource->volume = message->GetVolume();
    // The call lasts as long as its clip: one of 12.5 seconds hangs up after 12.5 seconds.
    stateDuration = clip ? clip->Length() : kSilentCallDuration;
    // The source is switched on last, when its clip and volume are in place. Init switches it off
    // again after the hang-up.
    callSfxAudioSource->SetActive(true);
}

}  // namespace pundo
