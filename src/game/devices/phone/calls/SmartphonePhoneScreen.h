#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/ui/Sprite.h"
#include "game/devices/phone/PhoneApp.h"

namespace pundo {

class AudioSource;
class Image;
class LanguageText;
class QuestDialogScript;
class Text;

enum class CallNumberEffectTypeEnum { PlaySfx, ShowDialogue };

// Someone on the other end of the line, and what a call with them is.
struct CallNumberEffectsContainer {
    static void Describe(Type<CallNumberEffectsContainer>& type);

    bool IsAvailable() const;

    std::string number;
    std::string contactNameStringId;  // also the caller's id
    Sprite contactIcon;
    CallNumberEffectTypeEnum effectType = CallNumberEffectTypeEnum::PlaySfx;
    std::string effectId;  // a sound or a cutscene
    std::string availableWhenThisQuestComplete;
    std::string unavailableWhenThisQuestComplete;
    bool completeAboveQuestWhenDialogueEnds = false;  // the one that makes the contact unavailable
};

// The call app: a keypad, and a view of the call that is going out or coming in.
class SmartphonePhoneScreen : public PhoneApp {
public:
    static constexpr int PHONE_NUMBER_INPUT_LIMIT = 16;  // digits

    static void Describe(Type<SmartphonePhoneScreen>& type);

    void OpenMenu() override;
    // Hangs up, but lets a call that rings ring on.
    void CloseMenu() override;
    void BackBtnPressed() override;

    // Shows the empty keypad.
    void Init();
    void OnClickNumberBtn(const std::string& digit);
    void OnClickEraseBtn();
    void OnClickCallBtn();
    void OnClickHangup();

    // True while the line is free. Ask before IncomingCall.
    bool IsIncomingCallAvailable() const { return state == CallState::Idle; }
    void IncomingCall(const std::string& callerId);
    void OnClickIncomingPickupBtn();
    void OnClickIncomingDeclineBtn();
    void NextDayResetState();
    void ShowAnimTakeNote();

    std::vector<CallNumberEffectsContainer> numberEffectsList;        // whom the player can call
    std::vector<CallNumberEffectsContainer> incomingCallEffectsList;  // who can call the player

private:
    enum class CallState { Idle, Ringing, Dialing, Declined, InCall };

    void OnFrame() override;
    bool IsOnTheLine() const { return state != CallState::Idle && state != CallState::Ringing; }
    void SetState(CallState newState);
    void SetNumber(std::string number);
    void ShowCallView();
    void OpenCallIncoming();
    void TriggerCallEffect();
    void StartDialogue(CallNumberEffectsContainer contact);
    void PlayMessage(const std::string& soundID);

    Ref<SceneObject> keypadPanel;
    Ref<SceneObject> callPanel;
    Ref<SceneObject> playerCallingPanel;
    Ref<SceneObject> receivingCallPanel;
    Ref<Text> enteredNumberText;
    Ref<SceneObject> eraseBtn;
    Ref<LanguageText> callingContactName;
    Ref<Image> callingContactIcon;
    Sprite callingUnknownIcon;
    Ref<SceneObject> callingStatDialing;
    Ref<SceneObject> callingStatDeclined;
    Ref<Text> callingStatInCall;
    Ref<SceneObject> dialingSFX;
    Vec2 dialingRandomDur{1, 3};  // seconds
    Ref<AudioSource> callSfxAudioSource;
    Ref<QuestDialogScript> dialogScript;
    Ref<SceneObject> transparentBlocker;

    std::string enteredNumber;
    CallState state = CallState::Idle;
    float timer = 0;          // seconds in this state
    float stateDuration = 0;  // seconds after which it ends by itself
    std::optional<CallNumberEffectsContainer> currCalling;
};

}  // namespace pundo
