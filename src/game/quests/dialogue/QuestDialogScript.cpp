/*
 * Plays quest cutscenes: finds one by its id, works on a copy of it, and steps through its lines
 * by index. Each line poses the people, aims the camera and then goes to the dialogue box; a
 * press, a timer or a chosen answer gives the next index, and an index outside the list ends the
 * cutscene. Beginning and end are each set up behind a fade, which may also be absent, so the
 * callbacks can run at once. One flag decides whether presses and answers count, and it is off
 * during the fades and for hidden lines.
 */
#include "game/quests/dialogue/QuestDialogScript.h"

#include <array>

#include "engine/core/Lists.h"
#include "game/framework/GameInputManager.h"
#include "game/player/PlayerScript.h"
#include "game/player/controller/Player.h"
#include "game/player/controller/footsteps/PlayerFootsteps.h"
#include "game/player/controller/view/SmoothLook.h"
#include "game/player/interaction/PlayerInteractScript.h"
#include "game/quests/dialogue/DialogueSceneInstance.h"
#include "game/quests/people/NPCControllerScript.h"
#include "game/quests/story/StoryReferenceManager.h"
#include "game/ui/GameUIScreensManager.h"
#include "game/ui/UIUtilityManager.h"

namespace pundo {

namespace {

// How long a cutscene without lines stays before it ends.
constexpr float kEmptyCutsceneSeconds = 0.05f;
// Used for a hidden line with no duration of its own, which no press could move on.
constexpr float kSilentLineSeconds = 5;
constexpr float kBoxFadeSeconds = 0.1f;

// The camera director chooses its blend by the name of the camera's object. By CutsceneCamSwitchTypeEnum.
constexpr std::array kCameraNames{"Cam Cutscene Cut",         "Cam Cutscene Tween 0.25s", "Cam Cutscene Tween 0.5s",
                                  "Cam Cutscene Tween 0.75s", "Cam Cutscene Tween 1s",    "Cam Cutscene Tween 2s",
                                  "Cam Cutscene Tween 3s",    "Cam Cutscene Tween 5s"};

// Calls back when the screen is black and again when it is clear, or both at once when there is no fade.
void BehindFade(float toBlack, float hold, float back, bool isEnding, Callback<> call, Callback<> clear = {}) {
    // One missing half is enough to drop the fade, whatever the hold is. Both callbacks then run
    // inside this call, in the same order as with a fade, so callers must have their state ready
    // beforehand.
    if (toBlack <= 0 || back <= 0) {
        call();
        return clear();
    }
    UIUtilityManager::Instance()->FadeTransition({.onFadeInDone = call,
                                                  .onFadeOutDone = clear,
                                                  .fadeOutType = Ease::InCubic,
                                                  .prioritizeInvoke = isEnding,
                                                  .fadeInDur = toBlack,
                                                  .fadeOutStartDelay = hold,
                                                  .fadeOutDur = back});
}

void SetPlayerInDialogue(bool on, Ref<SceneObject> place) {
    const auto player = PlayerScript::Instance();
    GameInputManager::Instance()->SetIsInDialogueCutscene(on);
    // Without a place the player stays where they are.
    if (place) player->TeleportPlayer(place->Position(), place->Euler(), true, true);
    player->SetDialogueCam(on);
    player->playerMovementScript->footsteps->isMuteAllFootsteps = on;
}

void Announce(const std::vector<RewardData>& rewards) {
    for (const RewardData& reward : rewards) reward.ShowRewardPopUpOnlyNotGrantingReward();
}

// The line in which the player speaks an answer to the question.
MultiNPCCutsceneDialogue SpokenAnswer(const DialogueOption& option, const MultiNPCCutsceneDialogue& question) {
    // The answer goes by its text id, which is how the caller finds it again. It keeps the
    // question's looks and camera target, but no character poses, so those of the question are
    // reset. The player always gets a pose, the default Talking if the option sets none. With no
    // duration and no options of its own, the line waits for a press.
    return {
        .dialogueStringID = option.textStringID,
        .dialogueData = {StoryReferenceManager::Instance()->playerIconData, option.textStringID},
        .npcLookAt = question.npcLookAt,
        .isSetPlayerAnim = true,
        .playerAnim = option.isSetPlayerAnim ? option.playerAnim : DialoguePlayerAnim{},
        .mainCamTarget = question.mainCamTarget,
        .mainCamLookAtTweenDur = question.mainCamLookAtTweenDur,
        .staticCam =
            option.overrideCam ? option.staticCam : PlayerScript::Instance()->defaultDialoguePlayerTalkingStaticCam,
        .prevCamToThisSwitchType = option.overrideCam ? option.camSwitchType : CutsceneCamSwitchTypeEnum::Cut,
        .nextDialogueID = option.nextDialogueID,
    };
}

}  // namespace

void QuestDialogScript::Describe(Type<QuestDialogScript>& type) {
    using Self = QuestDialogScript;
    type.Field("startingQuestMultiNPCCutscenes", &Self::startingQuestMultiNPCCutscenes);
    type.Field("finishQuestMultiNPCCutscenes", &Self::finishQuestMultiNPCCutscenes);
    type.Operation("StartStartingCutscene", [](Self& self, const std::string& id) { self.StartStartingCutscene(id); });
    type.Operation("StartEndingCutscene", [](Self& self, const std::string& id) { self.StartEndingCutscene(id); });
    type.Operation("SkipDialogue", &Self::SkipDialogue);
    type.Operation("ChooseDialogueOption", &Self::ChooseDialogueOption);
}

// Gives the part before the first '~': "intro~2" becomes "intro". Without a '~' the search returns
// npos and the whole id is kept.
std::string QuestDialogScript::StepOf(std::string_view cutsceneID) {
    return std::string(cutsceneID.substr(0, cutsceneID.find('~')));
}

void QuestDialogScript::StartStartingCutscene(std::string_view cutsceneID, const CutsceneRequest& request) {
    Start(startingQuestMultiNPCCutscenes, cutsceneID, request);
}

void QuestDialogScript::StartEndingCutscene(std::string_view cutsceneID, const CutsceneRequest& request) {
    Start(finishQuestMultiNPCCutscenes, cutsceneID, request);
}

bool QuestDialogScript::HasEndingCutscene(std::string_view cutsceneID) const {
    return FindBy(finishQuestMultiNPCCutscenes, &MultiNPCCutsceneStuff::questID, cutsceneID);
}

void QuestDialogScript::Start(const std::vector<MultiNPCCutsceneStuff>& cutscenes, std::string_view id,
                              const CutsceneRequest& request) {
    const MultiNPCCutsceneStuff* found = FindBy(cutscenes, &MultiNPCCutsceneStuff::questID, id);
    // An unknown id changes nothing here, and a cutscene that is already running goes on.
    if (!found) return request.OnNoCutscene();

    request.OnCutsceneStarts();
    DialogueSceneInstance::Instance()->currDialogueRunning = this;
    // A timer left by an interrupted cutscene would otherwise move this one on.
    lineTimer.Cancel();
    isDialogueSkippable = false;
    // Compares the addresses of the lists, so callers must pass the member itself and not a copy.
    isStartCutscene = &cutscenes == &startingQuestMultiNPCCutscenes;
    onCutsceneDone = request.OnCutsceneFinish;
    currSubstituteTextList = request.additionalSubstituteText;
    // A copy, since chosen answers are inserted into its lines; the described cutscene stays as it
    // was for the next time.
    currentMultiNPCCutsceneToComplete = *found;
    currentMultiNPCCutsceneToComplete->Prepare();

    for (const MultiNPCCutscenePos& participant : found->NPCPositions) {
        // Done before the fade, so nobody who takes part can be talked to while the screen
        // darkens.
        if (participant.NPC) participant.NPC->SetInteractionTriggerAndCanvas(false);
    }
    // The people take their places behind the black, and the first line comes once the screen is clear.
    isFirstLineHeld = true;
    BehindFade(found->beginCutsceneFadeToBlackDur, found->beginCutsceneDelayAntarFade, found->beginCutsceneFadeInDur,
               false, {this, &QuestDialogScript::SetupBeginCutscene}, {this, &QuestDialogScript::ReleaseFirstLine});
}

void QuestDialogScript::ReleaseFirstLine() {
    // Clearing the flag while reading it lets the first line out once only. The cutscene may also
    // have ended before the screen was clear, and then there is nothing to show.
    if (!std::exchange(isFirstLineHeld, false) || !IsRunning()) return;
    // The index check covers a cutscene without lines. A timed first line starts its time here, so
    // the fade does not use it up.
    if (HasIndex(currentMultiNPCCutsceneToComplete->dialogues, currCutsceneDialogueIdx)) ShowLine(CurrentLine());
}

void QuestDialogScript::SetupBeginCutscene() {
    if (!IsRunning()) return;
    const MultiNPCCutsceneStuff& cutscene = *currentMultiNPCCutsceneToComplete;
    GameUIScreensManager::Instance()->CloseCurrOpenedScreen();
    PlayerScript::Instance()->playerInteractScript->ClearAllTriggerEvents();
    SetPlayerInDialogue(true, cutscene.playerCutscenePos);
    for (const MultiNPCCutscenePos& participant : cutscene.NPCPositions) participant.TakePlace();

    // What an interrupted conversation left in the box would hold every line of this one back.
    DialogueSceneInstance::Instance()->DropLines();
    currCutsceneDialogueIdx = 0;
    if (cutscene.dialogues.empty()) {
        // Ends by timer without asking for a current line, which would throw on an empty list.
        lineTimer = Delay(kEmptyCutsceneSeconds, &QuestDialogScript::FinishedMultiNPCCutsceneDialogues);
    } else {
        SetMultiNPCCutsceneDialogues();
    }
}

// Throws when no cutscene runs or the index is out of range. The reference points into the running
// copy, so inserting an answer or ending the cutscene makes it invalid.
const MultiNPCCutsceneDialogue& QuestDialogScript::CurrentLine() const {
    return currentMultiNPCCutsceneToComplete.value().dialogues.at(currCutsceneDialogueIdx);
}

void QuestDialogScript::SetMultiNPCCutsceneDialogues() {
    // Copied, so that the line stays whole even if something called below changes the list.
    const MultiNPCCutsceneDialogue line = CurrentLine();
    line.isSetPlayerAnim ? line.playerAnim.ApplyAnim() : DialoguePlayerAnim::ResetAnim();
    PoseSpeakers(line.npcAnims);
    for (const DialogueNPCLookAt& look : line.npcLookAt) StartRoutine(DialogueNPCLookAt::ApplyLookAtCoroutine(look));
    AimCamera(line);
    Announce(line.dialogueLineStartItemPopUp);
    // The first line is staged behind the black, but its text waits for ReleaseFirstLine.
    if (!isFirstLineHeld) ShowLine(line);
}

void QuestDialogScript::ShowLine(const MultiNPCCutsceneDialogue& line) {
    const auto box = DialogueSceneInstance::Instance();
    // The answers must be set before the line is queued, because the box may show it at once and
    // looks at them when the typing ends.
    line.options.empty() ? box->HideDialogueOptions() : box->ShowDialogueOptions(line.options, currSubstituteTextList);
    isDialogueSkippable = line.showDialogue;
    // A shown line with duration 3 moves on after 3 seconds, or earlier on a press. With duration
    // 0 it waits for the player if shown, and for 5 seconds if hidden.
    if (line.duration > 0 || !line.showDialogue) {
        lineTimer = Delay(line.duration > 0 ? line.duration : kSilentLineSeconds, &QuestDialogScript::Advance);
    }
    box->FadeParent(line.showDialogue, line.showDialogue ? kBoxFadeSeconds : 0);
    // A hidden line is queued as well, so its start event still comes. If the line before is still
    // in the box, this one waits for NextDialogue.
    box->AddQueueDialogue(line.dialogueData, {.additionalSubstituteText = currSubstituteTextList});
}

// A pose that goes on from the line before is left alone, so that its animation does not start over.
void QuestDialogScript::PoseSpeakers(const std::vector<DialogueNPCAnim>& poses) {
    // Old poses are reset before new ones start, because a pose does not clear the flags of
    // another. Someone who goes from Happy to Angry differs in the comparison, so Happy is cleared
    // and then Angry is set. An empty list resets everybody.
    for (const DialogueNPCAnim& old : prevNpcAnims) {
        if (!Contains(poses, old)) old.ResetAnim();
    }
    for (const DialogueNPCAnim& pose : poses) {
        if (!Contains(prevNpcAnims, pose)) pose.ApplyAnim();
    }
    prevNpcAnims = poses;
}

void QuestDialogScript::AimCamera(const MultiNPCCutsceneDialogue& line) {
    // The enum value is the index, so Tween05s is 2 and gives "Cam Cutscene Tween 0.5s". The name
    // is set before the camera is switched on, so that it is in place when the director blends.
    if (line.staticCam) line.staticCam->SetName(kCameraNames.at(static_cast<int>(line.prevCamToThisSwitchType)));
    SwitchStaticCam(line.staticCam);
    if (line.staticCam || !line.mainCamTarget) return;

    const MultiNPCCutsceneStuff& cutscene = *currentMultiNPCCutsceneToComplete;
    // Only the first line after a teleport passes a wait, 0.5 + 0.1 = 0.6 with the default fade;
    // the others pass 0.
    const bool wasJustMoved = currCutsceneDialogueIdx == 0 && cutscene.playerCutscenePos;
    PlayerScript::Instance()->playerMovementScript->smoothLook->LookAt(
        line.mainCamTarget->Position(), line.mainCamLookAtTweenDur,
        wasJustMoved ? cutscene.beginCutsceneFadeToBlackDur + 0.1f : 0);
}

void QuestDialogScript::SwitchStaticCam(Ref<SceneObject> camera) {
    // A camera shared by two lines in a row stays on. Null switches the last one off and returns
    // to the player's own view.
    if (prevStaticCam && prevStaticCam != camera) prevStaticCam->SetActive(false);
    if (camera) camera->SetActive(true);
    prevStaticCam = camera;
    // The player's own figure shows only when the view has left their eyes.
    PlayerScript::Instance()->ChangeDialogueCamCullMask(static_cast<bool>(camera));
}

void QuestDialogScript::SkipDialogue() {
    if (isDialogueSkippable) Advance();
}

void QuestDialogScript::ChooseDialogueOption(int choice) {
    // The flag is tested first because it is true only while a cutscene runs, and CurrentLine
    // would throw otherwise.
    if (!isDialogueSkippable || !HasIndex(CurrentLine().options, choice)) return;
    // A copy, because the insertion below shifts or reallocates the lines, and the options with
    // them.
    const DialogueOption option = CurrentLine().options[choice];
    const int answerIndex = currCutsceneDialogueIdx + 1;
    std::vector<MultiNPCCutsceneDialogue>& lines = currentMultiNPCCutsceneToComplete->dialogues;
    lines.insert(lines.begin() + answerIndex, SpokenAnswer(option, CurrentLine()));
    const int nextIndex = currentMultiNPCCutsceneToComplete->IndexOfLine(option.textStringID);

    option.OnOptionSelected.Raise();
    // A handler of the option may have ended the cutscene, which clears the flag; there is then no
    // line to go to.
    if (isDialogueSkippable) GoToMultiNPCNextDialogue(nextIndex);
}

// An empty id means the line below, so the last line of five gives index 5, which is out of range
// and ends the cutscene. An id that is not found gives -1 and ends it too.
void QuestDialogScript::Advance() {
    const std::string& next = CurrentLine().nextDialogueID;
    if (next == kEndOfDialogue) return GoToMultiNPCNextDialogue(-1);
    GoToMultiNPCNextDialogue(next.empty() ? currCutsceneDialogueIdx + 1
                                          : currentMultiNPCCutsceneToComplete->IndexOfLine(next));
}

// Nothing leads back to the first line: a jump there ends the cutscene too.
void QuestDialogScript::GoToMultiNPCNextDialogue(int nextIndex) {
    // The timer belongs to the line being left; after a press it would otherwise cut the next line
    // short.
    lineTimer.Cancel();
    Announce(CurrentLine().dialogueLineEndsItemPopUp);
    // Stops the old turn of the view before the next line starts its own.
    PlayerScript::Instance()->playerMovementScript->smoothLook->StopLookAtTween();

    const bool goesOn = nextIndex > 0 && HasIndex(currentMultiNPCCutsceneToComplete->dialogues, nextIndex);
    if (goesOn) {
        currCutsceneDialogueIdx = nextIndex;
        SetMultiNPCCutsceneDialogues();
    }
    // The order matters: the next line is already queued, so the box ends the old one and shows
    // it. When the cutscene ends, the queue is empty and the same call closes the box.
    DialogueSceneInstance::Instance()->NextDialogue();
    if (!goesOn) FinishedMultiNPCCutsceneDialogues();
}

void QuestDialogScript::FinishedMultiNPCCutsceneDialogues() {
    // Takes the cutscene out of the member, so it no longer counts as current while the closing
    // fade runs. A second call without a cutscene would throw.
    const MultiNPCCutsceneStuff cutscene = std::exchange(currentMultiNPCCutsceneToComplete, std::nullopt).value();
    DialogueSceneInstance::Instance()->currDialogueRunning = nullptr;
    isDialogueSkippable = false;
    PoseSpeakers({});

    // Index, kind and finish callback are captured now, because another cutscene may start and
    // overwrite the members before the screen is black.
    const auto tearDown = [this, cutscene, last = currCutsceneDialogueIdx, wasStart = isStartCutscene,
                           done = std::exchange(onCutsceneDone, {})] {
        SetupEndCutscene(cutscene, wasStart);
        // The box leaves the end event of the last line to this place. It comes after the player
        // is released and before the finish callback, so both find the scene already put back. An
        // empty cutscene has no such line.
        if (HasIndex(cutscene.dialogues, last)) cutscene.dialogues[last].dialogueData.onDialogueEnd.Raise();
        done();
    };
    BehindFade(cutscene.endCutsceneFadeToBlackDur, cutscene.endCutsceneDelayAntarFade, cutscene.endCutsceneFadeInDur,
               true, {this, tearDown});
}

void QuestDialogScript::SetupEndCutscene(const MultiNPCCutsceneStuff& cutscene, bool wasStartCutscene) {
    SwitchStaticCam(nullptr);
    DialoguePlayerAnim::ResetAnim();
    SetPlayerInDialogue(false, cutscene.playerDonePos);
    for (const MultiNPCCutscenePos& participant : cutscene.NPCPositions) {
        participant.LeavePlace();
        // Start switched off interaction for every participant with a controller. This method
        // gives it back only to quest characters, and only after a starting cutscene.
        if (participant.NPC && participant.isQuestNPC && wasStartCutscene) {
            participant.NPC->SetInteractionTriggerAndCanvas(true);
        }
    }
}

}  // namespace pundo
