#pragma once

#include <deque>
#include <optional>

#include "game/framework/Singleton.h"
#include "game/framework/localisation/SubstituteText.h"
#include "game/quests/dialogue/DialogueCutscene.h"

namespace pundo {

class Image;
class LanguageText;
class QuestDialogScript;
class UiGroup;

// One of the dialogue box's answer buttons.
class DialogueOptionButtonScript : public Component {
public:
    static void Describe(Type<DialogueOptionButtonScript>& type);

    void SetSelected(bool selected);
    // Answers are pressed, not typed: the indicator stays hidden whatever is asked.
    void SetKeyboardIndicator(bool shown);

    Ref<LanguageText> text;

private:
    Ref<SceneObject> selectedIndicator;
    Ref<SceneObject> controlKeyboardIndicator;
};

// What goes with a queued line. Each callback runs once at most.
struct DialogueLineExtras {
    Callback<> onDialogueStart;
    Callback<> onDialogueEnd;  // only when another line follows
    Callback<> onDialogueQueueFullyDone;
    Substitutions additionalSubstituteText;
};

// The dialogue box. It types out queued lines one at a time, with their speaker and answers.
class DialogueSceneInstance : public SceneInstance<DialogueSceneInstance> {
public:
    static void Describe(Type<DialogueSceneInstance>& type);

    bool IsDialogueActive() const;
    bool IsTyping() const { return typing.IsRunning(); }

    void AddQueueDialogue(DialogueData line, const DialogueLineExtras& extras = {});
    void NextDialogue();
    // Forgets the shown line and the waiting ones, without their events.
    void DropLines();
    // The player's press: it completes the typing, or else moves on if no answer is due.
    void NextDialogueOrChooseOption();
    void SkipDialogueTypingAnimation();

    // The buttons appear when the line has been typed.
    void ShowDialogueOptions(const std::vector<DialogueOption>& options, const Substitutions& substitutions);
    void HideDialogueOptions();
    void ChooseDialogueOption(int choice);

    void FadeParent(bool isActive, float fadeDur);
    // The name plate, with the portrait where the speaker has one; none for a line that nobody speaks.
    void ShowSpeaker(Ref<NPCIconData> speaker);

    Ref<QuestDialogScript> currDialogueRunning;
    Event<> onDialogueQueueFullyDone;

private:
    struct Line {
        DialogueData data;
        Substitutions substitutions;
    };

    void ShowDialogue();
    Substitutions WithColorKeys(const Substitutions& extra) const;
    Routine TypeOut();
    void FadeWindow(float alpha, Callback<> then = {});

    Ref<UiGroup> canvasGroup;
    Ref<UiGroup> window;
    Ref<LanguageText> dialogueText;
    Ref<SceneObject> charNameAndImgPanel;
    Ref<LanguageText> characterNameText;
    Ref<Image> characterImage;
    Ref<SceneObject> charNameOnlyPanel;
    Ref<LanguageText> characterNameOnlyText;
    Ref<Image> dialogueWindowBG;
    Color notInUIDialogueBGColor, inUIDialogueBGColor;
    Color dialogueItemColor, dialogueNPCColor, dialogueNormalColor, dialogueImportantColor;
    Color dialoguePlaceColor, dialogueLpColor, dialogueCrystalColor;
    float durationFadeInOut = 0.2f;  // real seconds
    Ref<SceneObject> dialogueOptionButtonsParent;
    std::vector<Ref<DialogueOptionButtonScript>> dialogueOptionButtons;
    Ref<SceneObject> continueInfo;

    std::deque<Line> currDialogueQueued;
    std::optional<DialogueData> currDialogueData;
    bool isCurrentDialogueHaveDialogueOptions = false;
    RoutineHandle typing;
    Tween windowFade, parentFade;
};

}  // namespace pundo
