#pragma once

#include "engine/scene/Component.h"

namespace pundo {

struct DialogueData;
class NavAgent;
class NPCAnimatorControllerScript;
class NPCQuestScript;
class NPCQuestUtility;

enum class NPCQuestControllerState { Idle, Walk };

// What a character offers once it stands in its new place.
struct NPCOffers {
    bool quest = false;
    bool giveItem = false;
    bool payMoney = false;
    bool lookAtPlayerDetector = false;  // the rig's disablePlayerDetection: the head no longer turns by itself
};

// Walks and teleports a story character. One who is walking cannot be talked to.
class NPCControllerScript : public Component {
public:
    static void Describe(Type<NPCControllerScript>& type);

    NPCQuestControllerState State() const { return state; }
    void SetState(NPCQuestControllerState newState);
    void MoveToTarget(Ref<SceneObject> target, NPCOffers offers, Callback<> afterArrival = {});
    void TeleportNPC(Ref<SceneObject> to, NPCOffers offers);
    void StopMoving() { SetState(NPCQuestControllerState::Idle); }

    void SetInteractionTriggerAndCanvas(bool active);
    // Switching one of these on switches the talk off.
    void ChangeGiveItemInteractible(bool active);
    void ChangePayMoneyInteractible(bool active);
    void SetDialogueText(const DialogueData& line);

    void SetRotInPlaceDur(float seconds) { rotInPlaceDur = seconds; }
    void RotateInPlace(Ref<SceneObject> like) { RotateInPlaceOver(like, rotInPlaceDur); }
    void RotateInPlaceOver(Ref<SceneObject> like, float seconds);

    Ref<NPCQuestUtility> questUtility;
    Ref<NPCQuestScript> questScript;  // the object's own unless set; a character may have none

private:
    void OnCreate() override;
    void OnFrame() override;
    void Arrive();
    void CancelGlide();
    void SetLookDetectionOff(bool off);

    float tweenToIdlePosDur = 0.4f;  // seconds
    float targetMinDist = 0.5f;      // metres
    float rotInPlaceDur = 0.5f;      // seconds

    NPCQuestControllerState state = NPCQuestControllerState::Idle;
    Ref<NavAgent> nmAgent;
    Ref<NPCAnimatorControllerScript> anim;
    Ref<SceneObject> idlePos;
    NPCOffers offersOnArrival;
    Callback<> toDoAfterArrive;
    Tween glide, turn;
};

}  // namespace pundo
