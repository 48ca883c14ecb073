/*
 * Moves a quest character to a place and opens what it offers there. MoveToTarget stores the
 * target, the offers and a callback, and enters the Walk state; OnFrame then steers the agent
 * until it is near, and two tweens bring the character exactly onto the target's pose. The end of
 * the turn calls Arrive, which opens the offers and runs the callback. TeleportNPC takes the
 * character there at once and applies its offers directly. What the player can use is switched
 * through questUtility.
 */
#include "game/quests/people/NPCControllerScript.h"

#include "engine/navigation/NavAgent.h"
#include "game/customers/presentation/NPCAnimatorControllerScript.h"
#include "game/customers/presentation/NPCRigSystem.h"
#include "game/quests/dialogue/DialogueSceneInstance.h"
#include "game/quests/people/NPCQuestScript.h"
#include "game/quests/people/NPCQuestUtility.h"

namespace pundo {

void NPCControllerScript::Describe(Type<NPCControllerScript>& type) {
    using Self = NPCControllerScript;
    type.Field("questUtility", &Self::questUtility).Required();
    type.Field("questScript", &Self::questScript);
    type.Field("tweenToIdlePosDur", &Self::tweenToIdlePosDur);
    type.Field("targetMinDist", &Self::targetMinDist);
    type.Field("rotInPlaceDur", &Self::rotInPlaceDur);
    type.Operation("StopMoving", &Self::StopMoving);
    type.Operation("SetInteractionTriggerAndCanvas", &Self::SetInteractionTriggerAndCanvas);
    type.Operation("ChangeGiveItemInteractible", &Self::ChangeGiveItemInteractible);
    type.Operation("ChangePayMoneyInteractible", &Self::ChangePayMoneyInteractible);
    type.Operation("SetDialogueText", &Self::SetDialogueText);
    type.Operation("SetRotInPlaceDur", &Self::SetRotInPlaceDur);
    type.Operation("RotateInPlace", &Self::RotateInPlace);
}

void NPCControllerScript::OnCreate() {
    nmAgent = Get<NavAgent>();
    anim = Get<NPCAnimatorControllerScript>();
    // A script assigned in the scene takes precedence over the one on this object.
    if (!questScript) questScript = Get<NPCQuestScript>();
    if (nmAgent) {
        nmAgent->avoidancePriority = 99;
        nmAgent->avoidance = false;
    }
}

// The agent is enabled only in the Walk state, so that in other states it does not steer an object
// that a tween or a teleport is placing.
void NPCControllerScript::SetState(NPCQuestControllerState newState) {
    state = newState;
    const bool walks = state == NPCQuestControllerState::Walk;
    if (nmAgent) nmAgent->SetEnabled(walks);
    if (anim) walks ? anim->PlayWalking() : anim->PlayIdleStanding();
}

// The old glide must be cancelled first: its turn would otherwise end during the new walk and call
// Arrive with the new offers and callback. Everything the player could use is closed until
// arrival. A callback still waiting from an interrupted walk is replaced without being run.
void NPCControllerScript::MoveToTarget(Ref<SceneObject> target, NPCOffers offers, Callback<> afterArrival) {
    CancelGlide();
    idlePos = target;
    offersOnArrival = offers;
    toDoAfterArrive = std::move(afterArrival);
    SetState(NPCQuestControllerState::Walk);
    SetInteractionTriggerAndCanvas(false);
    ChangeGiveItemInteractible(false);
    ChangePayMoneyInteractible(false);
    SetLookDetectionOff(false);
}

void NPCControllerScript::OnFrame() {
    if (state != NPCQuestControllerState::Walk) return;
    // Sent on every frame, so a target that moves is followed.
    nmAgent->SetDestination(idlePos->Position());
    // Height is ignored. With a targetMinDist of 0.5, a character 0.5 metres away walks on, and
    // one at 0.4 stops and glides the rest.
    if (FlatDistance(Position(), idlePos->Position()) >= targetMinDist) return;

    StopMoving();
    glide = Tween::Move(Object(), idlePos->Position(), tweenToIdlePosDur).With(Ease::InOutSine);
    // Both tweens last equally long, and only this one reports its end, so Arrive runs once per
    // walk. The target's pose is read here for the last time.
    turn = Tween::Rotate(Object(), idlePos->Euler(), tweenToIdlePosDur)
               .With(Ease::InOutSine)
               .OnComplete({this, &NPCControllerScript::Arrive});
}

void NPCControllerScript::Arrive() {
    const NPCOffers offers = offersOnArrival;
    // The quest is opened only when it is the sole offer. With quest and giveItem both set, just
    // the item's refresh runs, and the talk trigger that MoveToTarget closed is not opened here.
    if (offers.quest && !offers.giveItem && !offers.payMoney) {
        SetInteractionTriggerAndCanvas(true);
        if (questScript) questScript->ShowCurrQuest();
    }
    if (offers.giveItem) questScript->RefreshCurrOngoingQuestGiveItem();
    if (offers.payMoney) questScript->RefreshCurrOngoingQuestPayMoney();
    SetLookDetectionOff(offers.lookAtPlayerDetector);
    // Runs last, and the member is emptied before the call: a callback may start another walk,
    // whose own callback and closed interactions must not be undone by this arrival.
    std::exchange(toDoAfterArrive, {})();
}

void NPCControllerScript::TeleportNPC(Ref<SceneObject> to, NPCOffers offers) {
    CancelGlide();
    StopMoving();
    Object()->SetPose(to->Position(), to->Rotation());
    // With a quest script the current quest is refreshed; without one the flag itself opens or
    // closes the canvas, trigger and icon.
    if (offers.quest && questScript) {
        questScript->RefreshCurrQuest();
    } else {
        SetInteractionTriggerAndCanvas(offers.quest);
    }
    // Must follow the quest branch: an active item or payment offer closes the talk trigger which
    // that branch may just have opened.
    ChangeGiveItemInteractible(offers.giveItem);
    ChangePayMoneyInteractible(offers.payMoney);
    SetLookDetectionOff(offers.lookAtPlayerDetector);
}

void NPCControllerScript::CancelGlide() {
    glide.Cancel();
    turn.Cancel();
}

void NPCControllerScript::SetLookDetectionOff(bool off) {
    if (const auto rig = questUtility->npcLookRigScript) rig->disablePlayerDetection = off;
}

void NPCControllerScript::SetInteractionTriggerAndCanvas(bool active) {
    questUtility->SetQuestCanvas(active);
    questUtility->SetInteractionTrigger(active);
    questUtility->SetMapIcon(active);
}

// Handing over an item and talking exclude each other, so switching this on closes the talk
// trigger. Switching it off does not reopen the trigger; the caller has to do that. Payment below
// works the same way.
void NPCControllerScript::ChangeGiveItemInteractible(bool active) {
    questUtility->SetActiveGiveItemInteraction(active);
    if (active) questUtility->SetInteractionTrigger(false);
}

void NPCControllerScript::ChangePayMoneyInteractible(bool active) {
    questUtility->SetActivePayMoneyInteraction(active);
    if (active) questUtility->SetInteractionTrigger(false);
}

void NPCControllerScript::SetDialogueText(const DialogueData& line) {
    DialogueSceneInstance::Instance()->AddQueueDialogue(line);
}

// Takes the facing that `like` has at the time of the call; the position stays as it is.
void NPCControllerScript::RotateInPlaceOver(Ref<SceneObject> like, float seconds) {
    Tween::Rotate(Object(), like->Euler(), seconds).With(Ease::InOutCubic);
}

}  // namespace pundo
