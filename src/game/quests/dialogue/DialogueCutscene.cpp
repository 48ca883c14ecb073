/*
 * Loads the data of cutscenes with several characters and puts their figures in place. A
 * MultiNPCCutsceneStuff belongs to a quest id and holds the positions of the figures and the lines
 * of dialogue. Prepare completes the lines with the settings of the whole cutscene, so it has to
 * run before they are played. TakePlace and LeavePlace move one figure to its place in the scene
 * and to where it stands afterwards; a position that is not set leaves the figure where it is.
 */
#include "game/quests/dialogue/DialogueCutscene.h"

#include "engine/core/Lists.h"
#include "game/customers/presentation/NPCRigSystem.h"
#include "game/player/PlayerScript.h"
#include "game/quests/people/NPCControllerScript.h"
#include "game/quests/people/NPCQuestUtility.h"

namespace pundo {

void DialogueData::Describe(Type<DialogueData>& type) {
    using Self = DialogueData;
    type.Field("NPCData", &Self::NPCData);
    type.Field("dialogueStringID", &Self::dialogueStringID).Names("text");
    type.Field("onDialogueStart", &Self::onDialogueStart);
    type.Field("onDialogueEnd", &Self::onDialogueEnd);
}

void DialogueOption::Describe(Type<DialogueOption>& type) {
    using Self = DialogueOption;
    type.Field("textStringID", &Self::textStringID).Names("text");
    type.Field("nextDialogueID", &Self::nextDialogueID);
    type.Field("isSetPlayerAnim", &Self::isSetPlayerAnim);
    type.Field("playerAnim", &Self::playerAnim);
    type.Field("overrideCam", &Self::overrideCam);
    type.Field("staticCam", &Self::staticCam);
    type.Field("camSwitchType", &Self::camSwitchType);
    type.Field("OnOptionSelected", &Self::OnOptionSelected);
}

void MultiNPCCutsceneDialogue::Describe(Type<MultiNPCCutsceneDialogue>& type) {
    using Self = MultiNPCCutsceneDialogue;
    // Prepare copies this id into dialogueData, so an id written there in the data is overwritten.
    type.Field("dialogueStringID", &Self::dialogueStringID).Names("text");
    type.Field("dialogueData", &Self::dialogueData);
    type.Field("npcAnims", &Self::npcAnims);
    type.Field("npcLookAt", &Self::npcLookAt);
    type.Field("isSetPlayerAnim", &Self::isSetPlayerAnim);
    type.Field("playerAnim", &Self::playerAnim);
    type.Field("mainCamTarget", &Self::mainCamTarget);
    type.Field("mainCamLookAtTweenDur", &Self::mainCamLookAtTweenDur);
    type.Field("staticCam", &Self::staticCam);
    type.Field("prevCamToThisSwitchType", &Self::prevCamToThisSwitchType);
    type.Field("options", &Self::options);
    type.Field("nextDialogueID", &Self::nextDialogueID);
    type.Field("showDialogue", &Self::showDialogue);
    type.Field("duration", &Self::duration);
    type.Field("dialogueLineStartItemPopUp", &Self::dialogueLineStartItemPopUp);
    type.Field("dialogueLineEndsItemPopUp", &Self::dialogueLineEndsItemPopUp);
}

void MultiNPCCutscenePos::Describe(Type<MultiNPCCutscenePos>& type) {
    using Self = MultiNPCCutscenePos;
    type.Field("NPC", &Self::NPC);
    // Used when NPC is not set, for figures that have no NPC controller.
    type.Field("npcGameobject", &Self::npcGameobject);
    type.Field("cutscenePos", &Self::cutscenePos);
    type.Field("donePos", &Self::donePos);
    type.Field("rotateToPlayerAtStart", &Self::rotateToPlayerAtStart);
    type.Field("rotateToPlayerTweenDur", &Self::rotateToPlayerTweenDur);
    type.Field("isQuestNPC", &Self::isQuestNPC);
}

Ref<SceneObject> MultiNPCCutscenePos::Figure() const {
    // NPC wins if both are set. The result can be null, which TakePlace and LeavePlace both check
    // for.
    return NPC ? NPC->Object() : npcGameobject;
}

void MultiNPCCutscenePos::TakePlace() const {
    const Ref<SceneObject> figure = Figure();
    if (!figure) return;
    // The figure may have been hidden until now. LeavePlace does not hide it again.
    figure->SetActive(true);
    // A character with a controller is moved through it, while a plain figure has its pose set
    // directly.
    if (cutscenePos && NPC) NPC->TeleportNPC(cutscenePos, {});
    if (cutscenePos && !NPC) figure->SetPose(cutscenePos->Position(), cutscenePos->Rotation());

    if (rotateToPlayerAtStart) {
        // The player's position is read once, at this moment. If the player is to be moved for the
        // cutscene, that has to happen first, or the figure turns towards the old spot.
        TurnToFace(figure, PlayerScript::Instance()->Body()->Position(), rotateToPlayerTweenDur).With(Ease::InOutQuad);
    } else if (const auto rig = NPC ? NPC->questUtility->npcLookRigScript : nullptr) {
        // A character that is not turned round has its look rig switched on instead, with player
        // detection enabled. Plain figures have no rig and keep the rotation they were given.
        rig->disablePlayerDetection = false;
        rig->RiggingBodyHeadAnimation(true);
    }
}

void MultiNPCCutscenePos::LeavePlace() const {
    // Sets the pose directly, with or without a controller, unlike TakePlace.
    if (Figure() && donePos) Figure()->SetPose(donePos->Position(), donePos->Rotation());
}

void MultiNPCCutsceneStuff::Describe(Type<MultiNPCCutsceneStuff>& type) {
    using Self = MultiNPCCutsceneStuff;
    // The only required field. The rest may be left out, so a cutscene may do without shared
    // camera or animation settings.
    type.Field("questID", &Self::questID).Required();
    type.Field("NPCPositions", &Self::NPCPositions);
    type.Field("dialogues", &Self::dialogues);
    type.Field("beginCutsceneFadeToBlackDur", &Self::beginCutsceneFadeToBlackDur);
    type.Field("beginCutsceneDelayAntarFade", &Self::beginCutsceneDelayAntarFade);
    type.Field("beginCutsceneFadeInDur", &Self::beginCutsceneFadeInDur);
    type.Field("endCutsceneFadeToBlackDur", &Self::endCutsceneFadeToBlackDur);
    type.Field("endCutsceneDelayAntarFade", &Self::endCutsceneDelayAntarFade);
    type.Field("endCutsceneFadeInDur", &Self::endCutsceneFadeInDur);
    type.Field("playerCutscenePos", &Self::playerCutscenePos);
    type.Field("playerDonePos", &Self::playerDonePos);
    type.Field("isSetPlayerAnim", &Self::isSetPlayerAnim);
    type.Field("playerAnim", &Self::playerAnim);
    type.Field("allDialoguesCam", &Self::allDialoguesCam);
    type.Field("allDialoguesCamSwitchType", &Self::allDialoguesCamSwitchType);
}

// Running this twice does no harm: the second time the lines already have their camera and
// animation, and the same id is copied again.
void MultiNPCCutsceneStuff::Prepare() {
    for (MultiNPCCutsceneDialogue& line : dialogues) {
        line.dialogueData.dialogueStringID = line.dialogueStringID;
        // A line's own camera wins over the shared one. The switch type is replaced together with
        // the camera, so a line without a camera also loses a switch type of its own when a shared
        // camera is set.
        if (allDialoguesCam && !line.staticCam) {
            line.staticCam = allDialoguesCam;
            line.prevCamToThisSwitchType = allDialoguesCamSwitchType;
        }
        // The flag decides, not the animation: a line that sets its own keeps it, and the others
        // take the shared one and are flagged so that it applies.
        if (isSetPlayerAnim && !line.isSetPlayerAnim) {
            line.playerAnim = playerAnim;
            line.isSetPlayerAnim = true;
        }
    }
}

int MultiNPCCutsceneStuff::IndexOfLine(std::string_view dialogueStringID) const {
    const auto* line = FindBy(dialogues, &MultiNPCCutsceneDialogue::dialogueStringID, dialogueStringID);
    // The distance from the start of the list is the index: 2 for the third line, and -1 when no
    // line has the id. It holds only while dialogues keeps its order.
    return line ? static_cast<int>(line - dialogues.data()) : -1;
}

}  // namespace pundo
