#pragma once

#include <optional>

#include "game/framework/localisation/SubstituteText.h"
#include "game/quests/dialogue/DialogueCutscene.h"

namespace pundo {

// Whom to tell about a cutscene.
struct CutsceneRequest {
    Callback<> OnCutsceneStarts;
    Callback<> OnNoCutscene;  // there is none of that id
    Callback<> OnCutsceneFinish;
    Substitutions additionalSubstituteText;
};

// Plays conversations: it holds the player, stages the characters and the camera, and feeds the dialogue box line by
// line. One that is started while another runs takes its place, and the other's caller is never told.
class QuestDialogScript : public Component {
public:
    static void Describe(Type<QuestDialogScript>& type);
    // "step~suffix" names a further cutscene of that step.
    static std::string StepOf(std::string_view cutsceneID);

    void StartStartingCutscene(std::string_view cutsceneID, const CutsceneRequest& request = {});
    void StartEndingCutscene(std::string_view cutsceneID, const CutsceneRequest& request = {});
    bool HasEndingCutscene(std::string_view cutsceneID) const;
    bool IsRunning() const { return currentMultiNPCCutsceneToComplete.has_value(); }
    // The id of the conversation that runs, or empty.
    std::string CurrentCutsceneID() const {
        return IsRunning() ? currentMultiNPCCutsceneToComplete->questID : std::string();
    }

    // Both are ignored unless the line waits for the player.
    void SkipDialogue();
    void ChooseDialogueOption(int choice);
    bool IsDialogueSkippable() const { return isDialogueSkippable; }

    std::vector<MultiNPCCutsceneStuff> startingQuestMultiNPCCutscenes;
    std::vector<MultiNPCCutsceneStuff> finishQuestMultiNPCCutscenes;

private:
    void Start(const std::vector<MultiNPCCutsceneStuff>& cutscenes, std::string_view id,
               const CutsceneRequest& request);
    void SetupBeginCutscene();
    void SetMultiNPCCutsceneDialogues();
    // The box with the line, and its timer.
    void ShowLine(const MultiNPCCutsceneDialogue& line);
    void ReleaseFirstLine();
    void PoseSpeakers(const std::vector<DialogueNPCAnim>& poses);
    void AimCamera(const MultiNPCCutsceneDialogue& line);
    void SwitchStaticCam(Ref<SceneObject> camera);
    const MultiNPCCutsceneDialogue& CurrentLine() const;
    void Advance();
    void GoToMultiNPCNextDialogue(int nextIndex);
    void FinishedMultiNPCCutsceneDialogues();
    void SetupEndCutscene(const MultiNPCCutsceneStuff& cutscene, bool wasStartCutscene);

    std::optional<MultiNPCCutsceneStuff> currentMultiNPCCutsceneToComplete;  // a copy, into which answers are put
    int currCutsceneDialogueIdx = 0;                                         // index of the line shown
    bool isStartCutscene = false;
    bool isDialogueSkippable = false;
    bool isFirstLineHeld = false;  // the fade that begins the cutscene has not yet cleared
    Callback<> onCutsceneDone;
    Substitutions currSubstituteTextList;
    std::vector<DialogueNPCAnim> prevNpcAnims;
    Ref<SceneObject> prevStaticCam;
    Tween lineTimer;
};

}  // namespace pundo
