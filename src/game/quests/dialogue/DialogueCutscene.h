#pragma once

#include <string>
#include <vector>

#include "game/framework/NPCIconData.h"
#include "game/quests/dialogue/DialoguePoses.h"
#include "game/rewards/RewardData.h"

namespace pundo {

class NPCControllerScript;

enum class CutsceneCamSwitchTypeEnum { Cut, Tween025s, Tween05s, Tween075s, Tween1s, Tween2s, Tween3s, Tween5s };

// As the id of the next line: the cutscene ends.
inline constexpr std::string_view kEndOfDialogue = "---";

// One line as the dialogue box shows it.
struct DialogueData {
    static void Describe(Type<DialogueData>& type);

    // A line has one page only.
    bool IsEndDialogue(int /*index*/) const { return true; }

    Ref<NPCIconData> NPCData;  // the speaker, if any
    std::string dialogueStringID;
    Event<> onDialogueStart;
    Event<> onDialogueEnd;
};

// An answer that the player may give.
struct DialogueOption {
    static void Describe(Type<DialogueOption>& type);

    std::string textStringID;
    std::string nextDialogueID;
    bool isSetPlayerAnim = false;
    DialoguePlayerAnim playerAnim;
    bool overrideCam = false;
    Ref<SceneObject> staticCam;
    CutsceneCamSwitchTypeEnum camSwitchType = CutsceneCamSwitchTypeEnum::Cut;
    Event<> OnOptionSelected;
};

// One line of a cutscene, with its staging.
struct MultiNPCCutsceneDialogue {
    static void Describe(Type<MultiNPCCutsceneDialogue>& type);

    std::string dialogueStringID;  // its text, and its name for jumps
    DialogueData dialogueData;
    std::vector<DialogueNPCAnim> npcAnims;
    std::vector<DialogueNPCLookAt> npcLookAt;
    bool isSetPlayerAnim = false;
    DialoguePlayerAnim playerAnim;
    Ref<SceneObject> mainCamTarget;   // the player's view turns to it, unless there is a static camera
    float mainCamLookAtTweenDur = 1;  // seconds
    Ref<SceneObject> staticCam;
    CutsceneCamSwitchTypeEnum prevCamToThisSwitchType = CutsceneCamSwitchTypeEnum::Cut;
    std::vector<DialogueOption> options;
    std::string nextDialogueID;  // empty for the line below
    bool showDialogue = true;
    float duration = 0;  // seconds; above 0 the line moves on by itself
    std::vector<RewardData> dialogueLineStartItemPopUp;
    std::vector<RewardData> dialogueLineEndsItemPopUp;
};

// Someone who takes part in a cutscene, and where they stand during and after it.
struct MultiNPCCutscenePos {
    static void Describe(Type<MultiNPCCutscenePos>& type);

    void TakePlace() const;
    void LeavePlace() const;

    Ref<NPCControllerScript> NPC;
    Ref<SceneObject> npcGameobject;  // for someone without a controller
    Ref<SceneObject> cutscenePos;
    Ref<SceneObject> donePos;
    bool rotateToPlayerAtStart = false;
    float rotateToPlayerTweenDur = 0.4f;  // seconds
    bool isQuestNPC = false;              // can be talked to again after a start cutscene

private:
    Ref<SceneObject> Figure() const;
};

// A conversation. Times are seconds; a fade needs both of its halves to be above 0.
struct MultiNPCCutsceneStuff {
    static void Describe(Type<MultiNPCCutsceneStuff>& type);

    // Hands the cutscene's camera and player pose down to the lines that have none.
    void Prepare();
    // -1 when there is no such line.
    int IndexOfLine(std::string_view dialogueStringID) const;

    std::string questID;
    std::vector<MultiNPCCutscenePos> NPCPositions;
    std::vector<MultiNPCCutsceneDialogue> dialogues;
    float beginCutsceneFadeToBlackDur = 0.5f;  // seconds, as are the other five
    float beginCutsceneDelayAntarFade = 0.5f;  // seconds
    float beginCutsceneFadeInDur = 0.5f;       // seconds
    float endCutsceneFadeToBlackDur = 0.5f;    // seconds
    float endCutsceneDelayAntarFade = 0.5f;    // seconds
    float endCutsceneFadeInDur = 0.5f;         // seconds
    Ref<SceneObject> playerCutscenePos;
    Ref<SceneObject> playerDonePos;
    bool isSetPlayerAnim = false;
    DialoguePlayerAnim playerAnim;
    Ref<SceneObject> allDialoguesCam;
    CutsceneCamSwitchTypeEnum allDialoguesCamSwitchType = CutsceneCamSwitchTypeEnum::Cut;
};

}  // namespace pundo
