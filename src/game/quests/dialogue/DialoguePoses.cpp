/*
 * Puts the people of a dialogue line into their poses and turns them towards what they look at.
 * Characters and the player share two helpers, one that starts a pose and one that clears it;
 * starting a pose does not clear what an earlier one set. A look runs as a routine of its own: it
 * waits, may turn the whole figure, and then lets the rig aim head and body at the target.
 */
#include "game/quests/dialogue/DialoguePoses.h"

#include "engine/render/Camera.h"
#include "game/customers/presentation/NPCAnimatorControllerScript.h"
#include "game/customers/presentation/NPCRigSystem.h"
#include "game/player/PlayerScript.h"
#include "game/quests/people/NPCQuestUtility.h"

namespace pundo {

namespace {

template <class Pose>
void DescribePose(Type<Pose>& type) {
    type.Field("animType", &DialoguePose::animType);
    type.Field("notRandomAnim", &DialoguePose::notRandomAnim);
    type.Field("specificAnimType", &DialoguePose::specificAnimType);
}

void Strike(Ref<NPCAnimatorControllerScript> person, const DialoguePose& pose) {
    using enum DialogueNPCAnimTypeEnum;
    if (!person) return;
    const bool isRandom = !pose.notRandomAnim;
    switch (pose.animType) {
        case Talking: person->SetTalking(true, isRandom, pose.specificAnimType); break;
        case Idle: person->PlayIdleStanding(isRandom, pose.specificAnimType); break;
        case Happy: person->SetHappy(true, isRandom, pose.specificAnimType); break;
        case Angry: person->SetAngry(true, isRandom, pose.specificAnimType); break;
    }
    // Every pose but Idle moves the face as in talk, so a Happy or Angry speaker still seems to
    // speak.
    person->SetBlendShapeTalking(pose.animType != Idle);
    person->SetBlendShapeAngry(pose.animType == Angry);
}

void Relax(Ref<NPCAnimatorControllerScript> person) {
    if (!person) return;
    person->SetTalking(false);
    person->SetHappy(false);
    person->SetAngry(false);
    person->SetInteracting(false);
    person->ResetAllBlendShapeStates();
}

}  // namespace

Tween TurnToFace(Ref<SceneObject> figure, Vec3 point, float seconds) {
    return Tween::Rotate(figure, {0, Yaw(point - figure->Position()), 0}, seconds);
}

void DialogueNPCAnim::Describe(Type<DialogueNPCAnim>& type) {
    type.Field("npc", &DialogueNPCAnim::npc);
    DescribePose(type);
}

void DialogueNPCAnim::ApplyAnim() const {
    Strike(npc, *this);
}

void DialogueNPCAnim::ResetAnim() const {
    Relax(npc);
}

void DialoguePlayerAnim::Describe(Type<DialoguePlayerAnim>& type) {
    DescribePose(type);
}

void DialoguePlayerAnim::ApplyAnim() const {
    Strike(PlayerScript::Instance()->playerAnimController, *this);
}

void DialoguePlayerAnim::ResetAnim() {
    Relax(PlayerScript::Instance()->playerAnimController);
}

void DialogueNPCLookAt::Describe(Type<DialogueNPCLookAt>& type) {
    using Self = DialogueNPCLookAt;
    type.Field("npcQuestUtil", &Self::npcQuestUtil);
    type.Field("lookAtType", &Self::lookAtType);
    type.Field("lookAtObject", &Self::lookAtObject);
    type.Field("npcRigSystem", &Self::npcRigSystem);
    type.Field("npcGameobject", &Self::npcGameobject);
    type.Field("entireBodyRotateTweenDur", &Self::entireBodyRotateTweenDur);
    type.Field("dontRotateEntireBody", &Self::dontRotateEntireBody);
    type.Field("headLookAt", &Self::headLookAt);
    type.Field("bodyLookAt", &Self::bodyLookAt);
}

// The quest parts count only when their rig is set too. Otherwise rig and figure both come from
// the look's own fields, so the two are never mixed.
bool DialogueNPCLookAt::UsesQuestParts() const {
    return npcQuestUtil && npcQuestUtil->npcLookRigScript;
}

Ref<NPCRigSystem> DialogueNPCLookAt::Rig() const {
    return UsesQuestParts() ? npcQuestUtil->npcLookRigScript : npcRigSystem;
}

// Null for None, and for Object when no object is set; the look routine then stops without aiming.
Ref<SceneObject> DialogueNPCLookAt::Target() const {
    switch (lookAtType) {
        case DialogueNPCLookAtTypeEnum::Player: return PlayerScript::Instance()->mainCameras.at(0)->Object();
        case DialogueNPCLookAtTypeEnum::PlayerBody: return PlayerScript::Instance()->playerHeadPos;
        case DialogueNPCLookAtTypeEnum::Object: return lookAtObject;
        case DialogueNPCLookAtTypeEnum::None: break;
    }
    return nullptr;
}

// Takes the look by value, because the routine outlives the caller's copy of the line.
Routine DialogueNPCLookAt::ApplyLookAtCoroutine(DialogueNPCLookAt look) {
    co_await NextPhysicsStep();
    co_await EndOfFrame();
    // None lets go of the rig here, and its null target then ends the routine in the check below.
    if (look.lookAtType == DialogueNPCLookAtTypeEnum::None) look.ResetLookAtToNone();
    if (!look.Rig() || !look.Target()) co_return;

    const Ref<SceneObject> figure = look.UsesQuestParts() ? look.npcQuestUtil->Object() : look.npcGameobject;
    if (!figure || look.dontRotateEntireBody) co_return look.Aim();

    // The rig is released while the whole figure turns, and aims once the turn is complete, after
    // 0.4 seconds by default.
    look.ResetLookAtToNone();
    const bool facesObject = look.lookAtType == DialogueNPCLookAtTypeEnum::Object;
    // Player and PlayerBody both turn the figure to the player's body; they differ only in what
    // the rig aims at afterwards.
    const Vec3 point = (facesObject ? look.lookAtObject : PlayerScript::Instance()->Body())->Position();
    TurnToFace(figure, point, look.entireBodyRotateTweenDur).With(Ease::InOutSine).OnComplete({look.Rig(), [look] {
                                                                                                   look.Aim();
                                                                                               }});
}

void DialogueNPCLookAt::ResetLookAtToNone() const {
    if (const auto rig = Rig()) rig->RiggingBodyHeadAnimation(true);
}

// Needs a rig, which the routine has checked. The rig calls take true for release, hence the
// negations: by default the head gets false and follows the target, while the body gets true and
// stays free.
void DialogueNPCLookAt::Aim() const {
    const auto rig = Rig();
    rig->SetOnlyOneTarget(Target());
    rig->RiggingHeadAnimation(!headLookAt);
    rig->RiggingBodyAnimation(!bodyLookAt);
}

}  // namespace pundo
