#pragma once

#include <string_view>

#include "engine/scene/Component.h"

namespace pundo {

class Animator;

// The first-person hands that lift a phone to the ear, or take notes during a call.
class PlayerHandCallingScript : public Component {
public:
    static void Describe(Type<PlayerHandCallingScript>& type);
    // Empty when the player has none.
    static Ref<PlayerHandCallingScript> OfPlayer();

    void ShowAnimTakeCall() { Raise("accCall", false); }
    void ShowAnimDoneCall() { Raise("doneCall", false); }
    void ShowAnimTakeNote() { Raise("note", true); }

    void AnimEventActivatePhone(bool active);
    // These three lower the hands and then hide them.
    void AnimEventDoneTakeCall() { Lower(); }
    void AnimEventDoneCall() { Lower(); }
    void AnimEventDoneNote() { Lower(); }
    void PlayAnimScribbleAnimTop();
    void PlayAnimScribbleAnimBot();
    void StopTween() { slide.Cancel(); }

private:
    void OnFirstFrame() override { Hide(); }
    void Raise(std::string_view trigger, bool withNotepad);
    void Lower();
    void Hide();
    void ShowNotepad(bool shown);
    Vec3 AtHeight(float height) const;

    Ref<Animator> anim;
    Ref<SceneObject> handObject;
    float handMoveDur = 0.1f;         // seconds
    float handDownY = -0.25f;         // metres, the hand's local height while lowered
    float initialHandsYPosition = 0;  // metres, its local height while raised
    Ref<SceneObject> phoneModel;
    Ref<SceneObject> phoneScreen;
    Ref<SceneObject> noteModel;
    Ref<SceneObject> penModel;
    Ref<Animator> scribbleTopAnim;
    Ref<Animator> scribbleBotAnim;
    Tween slide;
};

// Hands the events of the calling hands' clips to the player's PlayerHandCallingScript.
class PlayerHandCallingAnimEventHandler : public Component {
public:
    static void Describe(Type<PlayerHandCallingAnimEventHandler>& type);
};

}  // namespace pundo
