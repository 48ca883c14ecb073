#pragma once

#include "engine/scene/Component.h"

namespace pundo {

class AnimationOpenClose;
class SmartphoneUIScript;

// Takes the player's phone out and puts it away. The phone is no screen: the world goes on while it is up.
class SmartphoneSystem : public Component {
public:
    static void Describe(Type<SmartphoneSystem>& type);
    // Empty in a scene without a player, or whose player has no phone.
    static Ref<SmartphoneSystem> OfPlayer();

    // From the start of the opening animation to the end of the closing one.
    bool IsSmartphoneOpen() const;
    // All three are ignored while the phone is on its way.
    void OpenSmartphone();
    void CloseSmartphone();
    void OpenCloseSmartphone();
    // Closes the phone, or, while it is coming out, as soon as it is out: for what must put it away, as a knock-out.
    void PutAway();
    // Goes to the app in front, and without one closes the phone.
    void BackBtnPressed();
    // Hides the phone without closing it.
    void SetCanvas(bool active) { phoneCanvas->SetActive(active); }
    void RefreshRedNotifIncomingCall();

    Ref<SmartphoneUIScript> smartphoneUi;
    Ref<SceneObject> incomingCallRingSfx;

private:
    void OnCreate() override;
    void OnFrame() override;
    void FinishOpening();
    void FinishClosing();

    Ref<SceneObject> phoneCanvas;
    Ref<AnimationOpenClose> phoneUiAnim;
    Ref<SceneObject> closeSmartphoneBtnCanvas;
    bool isAnimating = false;
    bool closeWhenOut = false;  // PutAway came while the phone was coming out
};

}  // namespace pundo
