/*
 * Runs the dialogue box: lines wait in a queue, and the front one is shown, typed out and later
 * replaced or closed. The optional current line marks the box as busy, so a line added to an idle
 * box appears at once and any other waits for NextDialogue. Answers are prepared before their line
 * is queued, and a flag remembers them until the typing ends. Presses and choices are handed to
 * the running quest script, which decides what comes next.
 */
#include "game/quests/dialogue/DialogueSceneInstance.h"

#include "engine/core/Lists.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiGroup.h"
#include "game/customisation/skins/PlayerPortrait.h"
#include "game/framework/GameInputManager.h"
#include "game/framework/localisation/LanguageText.h"
#include "game/framework/localisation/Localize.h"
#include "game/quests/dialogue/QuestDialogScript.h"
#include "game/quests/story/StoryReferenceManager.h"
#include "game/save/OfflineDataManager.h"

namespace pundo {

namespace {

// Real seconds, so a line of 80 characters takes at least 0.8 seconds to type.
constexpr float kSecondsPerCharacter = 0.01f;
constexpr int kAllCharacters = -1;

}  // namespace

void DialogueOptionButtonScript::Describe(Type<DialogueOptionButtonScript>& type) {
    using Self = DialogueOptionButtonScript;
    type.Field("text", &Self::text).Required();
    type.Field("selectedIndicator", &Self::selectedIndicator);
    type.Field("controlKeyboardIndicator", &Self::controlKeyboardIndicator);
}

void DialogueOptionButtonScript::SetSelected(bool selected) {
    if (selectedIndicator) selectedIndicator->SetActive(selected);
    SetKeyboardIndicator(false);
}

void DialogueOptionButtonScript::SetKeyboardIndicator(bool /*shown*/) {
    if (controlKeyboardIndicator) controlKeyboardIndicator->SetActive(false);
}

void DialogueSceneInstance::Describe(Type<DialogueSceneInstance>& type) {
    using Self = DialogueSceneInstance;
    type.Field("canvasGroup", &Self::canvasGroup).Required();
    type.Field("window", &Self::window).Required();
    type.Field("dialogueText", &Self::dialogueText).Required();
    type.Field("charNameAndImgPanel", &Self::charNameAndImgPanel).Required();
    type.Field("characterNameText", &Self::characterNameText).Required();
    type.Field("characterImage", &Self::characterImage).Required();
    type.Field("charNameOnlyPanel", &Self::charNameOnlyPanel).Required();
    type.Field("characterNameOnlyText", &Self::characterNameOnlyText).Required();
    type.Field("dialogueWindowBG", &Self::dialogueWindowBG).Required();
    type.Field("notInUIDialogueBGColor", &Self::notInUIDialogueBGColor);
    type.Field("inUIDialogueBGColor", &Self::inUIDialogueBGColor);
    type.Field("dialogueItemColor", &Self::dialogueItemColor);
    type.Field("dialogueNPCColor", &Self::dialogueNPCColor);
    type.Field("dialogueNormalColor", &Self::dialogueNormalColor);
    type.Field("dialogueImportantColor", &Self::dialogueImportantColor);
    type.Field("dialoguePlaceColor", &Self::dialoguePlaceColor);
    type.Field("dialogueLpColor", &Self::dialogueLpColor);
    type.Field("dialogueCrystalColor", &Self::dialogueCrystalColor);
    type.Field("durationFadeInOut", &Self::durationFadeInOut);
    type.Field("dialogueOptionButtonsParent", &Self::dialogueOptionButtonsParent).Required();
    type.Field("dialogueOptionButtons", &Self::dialogueOptionButtons);
    type.Field("continueInfo", &Self::continueInfo).Required();
    type.Field("onDialogueQueueFullyDone", &Self::onDialogueQueueFullyDone);
    type.Operation("NextDialogueOrChooseOption", &Self::NextDialogueOrChooseOption);
    type.Operation("ChooseDialogueOption", &Self::ChooseDialogueOption);
}

// Stays true during the closing fade, since the window is switched off only when that fade is
// complete.
bool DialogueSceneInstance::IsDialogueActive() const {
    return window->Object()->IsActiveSelf();
}

// The line is taken by value, so its extra callbacks go with this one showing and not into the
// caller's data. The queue callback goes to the box itself and waits until the whole queue is
// done.
void DialogueSceneInstance::AddQueueDialogue(DialogueData line, const DialogueLineExtras& extras) {
    if (extras.onDialogueStart) line.onDialogueStart.Add(extras.onDialogueStart);
    if (extras.onDialogueEnd) line.onDialogueEnd.Add(extras.onDialogueEnd);
    if (extras.onDialogueQueueFullyDone) onDialogueQueueFullyDone.Add(extras.onDialogueQueueFullyDone);
    currDialogueQueued.push_back({std::move(line), extras.additionalSubstituteText});
    if (!currDialogueData) ShowDialogue();
}

void DialogueSceneInstance::ShowDialogue() {
    if (currDialogueQueued.empty()) return;
    // The line is moved out of the queue and kept locally, so handlers of its start event may
    // change the queue or the current line without harm to it.
    const Line line = std::move(currDialogueQueued.front());
    currDialogueQueued.pop_front();
    currDialogueData = line.data;

    window->SetAlpha(0);
    window->SetActive(true);
    ShowSpeaker(line.data.NPCData);
    // By its id, so that a language picked while the box is open rewrites the line as well.
    dialogueText->SetStringIDText(line.data.dialogueStringID, WithColorKeys(line.substitutions));
    dialogueOptionButtonsParent->SetActive(false);
    typing.Stop();
    typing = StartRoutine(TypeOut());
    dialogueWindowBG->SetColor(GameInputManager::Instance()->IsInUIPanel() ? inUIDialogueBGColor
                                                                           : notInUIDialogueBGColor);
    FadeWindow(1);
    // Raised last, when the box is fully set up. A line that a handler adds here is queued behind
    // this one, because the current line is already set.
    line.data.onDialogueStart.Raise();
}

// There are three cases: a speaker with a portrait gets the panel with name and image, one without
// gets the name alone, and no speaker hides both panels.
void DialogueSceneInstance::ShowSpeaker(Ref<NPCIconData> speaker) {
    const bool hasPortrait = speaker && speaker->iconNPC != Sprite();
    charNameAndImgPanel->SetActive(hasPortrait);
    charNameOnlyPanel->SetActive(speaker && !hasPortrait);
    if (speaker) (hasPortrait ? characterNameText : characterNameOnlyText)->SetStringID(speaker->nameStringID);
    if (!hasPortrait) return;
    // The player's own lines show the player as the player now looks.
    const auto stories = StoryReferenceManager::Existing();
    const Sprite own = stories && speaker == stories->playerIconData ? PlayerPortrait() : Sprite();
    // When the player's portrait comes back empty, the icon from the speaker's data is used
    // instead.
    characterImage->SetSprite(own != Sprite() ? own : speaker->iconNPC);
}

Substitutions DialogueSceneInstance::WithColorKeys(const Substitutions& extra) const {
    // A colour whose hex form is FF0000 becomes the rich text tag <#FF0000>, which takes the place
    // of its key in the text.
    const auto tag = [](Color color) { return fmt::format("<#{}>", color.ToHex()); };
    Substitutions all{
        {"{WARNA_ITEM}", tag(dialogueItemColor)},       {"{WARNA_NPC}", tag(dialogueNPCColor)},
        {"{WARNA_ORIGINAL}", tag(dialogueNormalColor)}, {"{WARNA_IMPORTANT}", tag(dialogueImportantColor)},
        {"{WARNA_PLACE}", tag(dialoguePlaceColor)},     {"{WARNA_LP}", tag(dialogueLpColor)},
        {"{WARNA_CRYSTAL}", tag(dialogueCrystalColor)}};
    all.insert(all.end(), extra.begin(), extra.end());
    return all;
}

Routine DialogueSceneInstance::TypeOut() {
    // The count is read again on each pass, so a text rewritten in another language while typing
    // is typed to its new length.
    for (int shown = 0; shown < dialogueText->CharacterCount(); ++shown) {
        dialogueText->SetVisibleCharacters(shown);
        co_await RealSeconds(kSecondsPerCharacter);
    }
    // A line typed to its end finishes the same way as one the player cut short, and this is what
    // brings up the answers.
    SkipDialogueTypingAnimation();
}

void DialogueSceneInstance::SkipDialogueTypingAnimation() {
    typing.Stop();
    dialogueText->SetVisibleCharacters(kAllCharacters);
    dialogueOptionButtonsParent->SetActive(isCurrentDialogueHaveDialogueOptions);
}

// With another line waiting, the current one ends and the next is shown. With none, the box
// closes, and the end event of the last line is not raised here; the quest script does that when
// its cutscene is torn down.
void DialogueSceneInstance::NextDialogue() {
    if (!currDialogueData) return;
    if (!currDialogueQueued.empty()) {
        // Raises a copy, because a handler may replace the current line and with it the event
        // being raised.
        const Event<> ended = currDialogueData->onDialogueEnd;
        ended.Raise();
        return ShowDialogue();
    }

    // This must come before the typing is skipped, which would show the answer buttons again while
    // the flag is still set.
    HideDialogueOptions();
    SkipDialogueTypingAnimation();
    currDialogueData.reset();
    FadeWindow(0, {this, [this] { window->SetActive(false); }});
    // The current line is cleared and the callbacks are taken out before they run. A handler can
    // therefore queue a new line that shows at once, and callbacks it adds wait for the next time
    // the queue runs dry.
    const Event<> done = onDialogueQueueFullyDone;
    onDialogueQueueFullyDone.RemoveAll();
    done.Raise();
}

void DialogueSceneInstance::DropLines() {
    // Emptying both first sends NextDialogue down its closing path with nothing left to raise. If
    // no line is shown, it does nothing more.
    currDialogueQueued.clear();
    onDialogueQueueFullyDone.RemoveAll();
    NextDialogue();
}

void DialogueSceneInstance::NextDialogueOrChooseOption() {
    // The first press only completes the text. While answer buttons are up, a press does nothing,
    // so a question cannot be passed over this way.
    if (IsTyping()) return SkipDialogueTypingAnimation();
    if (currDialogueRunning && IsDialogueActive() && !dialogueOptionButtonsParent->IsActiveSelf()) {
        currDialogueRunning->SkipDialogue();
    }
}

void DialogueSceneInstance::ShowDialogueOptions(const std::vector<DialogueOption>& options,
                                                const Substitutions& substitutions) {
    // The real limit is the number of buttons: with four buttons and six options, the last two are
    // only reported in the log and cannot be chosen.
    if (options.size() > dialogueOptionButtons.size()) Log::Warning("MORE THAN 4 DIALOGUE OPTIONS!");
    isCurrentDialogueHaveDialogueOptions = true;
    continueInfo->SetActive(false);

    Substitutions keys = WithColorKeys(substitutions);
    keys.emplace_back("{{playerName}}", ShownName(OfflineDataManager::Instance()->playerName));
    for (int i = 0; HasIndex(dialogueOptionButtons, i); ++i) {
        DialogueOptionButtonScript& button = *dialogueOptionButtons[i];
        button.SetSelected(false);
        // Buttons beyond the options are hidden: with four buttons and two options, the third and
        // fourth go.
        button.SetActive(HasIndex(options, i));
        if (HasIndex(options, i)) button.text->SetStringIDText(options[i].textStringID, keys);
    }
}

void DialogueSceneInstance::HideDialogueOptions() {
    isCurrentDialogueHaveDialogueOptions = false;
    dialogueOptionButtonsParent->SetActive(false);
    continueInfo->SetActive(true);
}

void DialogueSceneInstance::ChooseDialogueOption(int choice) {
    dialogueOptionButtonsParent->SetActive(false);
    if (currDialogueRunning) currDialogueRunning->ChooseDialogueOption(choice);
}

// Fades the whole canvas, apart from the window's own fade. A line can so run through the queue
// with its events while the box is invisible.
void DialogueSceneInstance::FadeParent(bool isActive, float fadeDur) {
    parentFade.Cancel();
    parentFade = canvasGroup->TweenAlpha(isActive ? 1 : 0, fadeDur).RealTime();
}

void DialogueSceneInstance::FadeWindow(float alpha, Callback<> then) {
    // Stops the fade in progress first, so that a closing and an opening fade do not both drive
    // the alpha.
    windowFade.Cancel();
    windowFade = window->TweenAlpha(alpha, durationFadeInOut).RealTime().OnComplete(std::move(then));
}

}  // namespace pundo
