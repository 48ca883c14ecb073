/*
 * Runs the overlays that lie over the game: fade picture, press blocker, loader, saving marks and
 * centre text. A full fade chains two halves through callbacks kept in two lists, one paid when
 * the screen is covered and one when it is clear. Each timed overlay keeps a single tween handle
 * and cancels it before a new wait begins, so an old timer cannot end a newer showing. Centre
 * texts wait in a queue, and the end of one brings up the next.
 */
#include "game/ui/UIUtilityManager.h"

#include <utility>

#include "engine/ui/Image.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/TextField.h"
#include "game/framework/localisation/LanguageText.h"
#include "game/ui/OpenClosePopUp.h"
#include "game/ui/animation/AnimationOpenClose.h"

namespace pundo {
namespace {

constexpr Color POP_UP_TEXT_DEFAULT_COLOR = kWhite;
// Stands in when PopUpText is given a zero or negative duration.
constexpr float kCenterTextSeconds = 2;

// Works on a copy, so the manager's own transitions stay as configured. Only exactly -1 keeps a
// configured time: with a Duration of 0.5, passing -1 leaves 0.5 while passing 0 gives 0. The
// easing has no such marker and is replaced on each call.
TweenAnimationData Retimed(TweenAnimationData step, float startDelay, float duration, Ease ease) {
    if (startDelay != -1) step.StartDelay = startDelay;
    if (duration != -1) step.Duration = duration;
    step.Easing = ease;
    return step;
}

}  // namespace

// Runtime state, such as the text queue, the owed steps and the tween handles, is left out.
void UIUtilityManager::Describe(Type<UIUtilityManager>& type) {
    using Self = UIUtilityManager;
    type.Field("popUpText", &Self::popUpText);
    type.Field("popUpTextCG", &Self::popUpTextCG);
    type.Field("popUpTextAnimation", &Self::popUpTextAnimation);
    type.Field("fadeTransitionCG", &Self::fadeTransitionCG);
    type.Field("fadeTransitionImg", &Self::fadeTransitionImg);
    type.Field("fadeInTransition", &Self::fadeInTransition);
    type.Field("fadeOutTransition", &Self::fadeOutTransition);
    type.Field("invisibleBlockerGO", &Self::invisibleBlockerGO);
    type.Field("loaderScreenGO", &Self::loaderScreenGO);
    type.Field("autosaveIcon", &Self::autosaveIcon);

    type.Field("popUpWindow", &Self::popUpWindow);
    type.Field("popUpWindowTitle", &Self::popUpWindowTitle);
    type.Field("popUpWindowPages", &Self::popUpWindowPages);
    type.Field("popUpWindowPageNavBtns", &Self::popUpWindowPageNavBtns);
    type.Field("popUpWindowOkButton", &Self::popUpWindowOkButton);
    type.Field("popupWindowPageNumBg", &Self::popupWindowPageNumBg);
    type.Field("popUpWindowPageNum", &Self::popUpWindowPageNum);
    type.Field("popUpNoticeTitleColor", &Self::popUpNoticeTitleColor);
    type.Field("popUpAlertTitleColor", &Self::popUpAlertTitleColor);
    type.Field("popUpSuccessTitleColor", &Self::popUpSuccessTitleColor);

    type.Field("popUpWindow2Btns", &Self::popUpWindow2Btns);
    type.Field("popUpWindow2BtnsTitle", &Self::popUpWindow2BtnsTitle);
    type.Field("popUpWindow2BtnsContent", &Self::popUpWindow2BtnsContent);
    type.Field("popUpWindow2BtnsYesButton", &Self::popUpWindow2BtnsYesButton);
    type.Field("popUpWindow2BtnsYesBtnText", &Self::popUpWindow2BtnsYesBtnText);
    type.Field("popUpWindow2BtnsNoButton", &Self::popUpWindow2BtnsNoButton);
    type.Field("popUpWindow2BtnsNoBtnText", &Self::popUpWindow2BtnsNoBtnText);

    type.Field("popUpTextBox", &Self::popUpTextBox);
    type.Field("popUpTextBoxTitle", &Self::popUpTextBoxTitle);
    type.Field("popUpTextBoxContent", &Self::popUpTextBoxContent);
    type.Field("popUpTextBoxInput", &Self::popUpTextBoxInput);
    type.Field("popUpTextBoxOkButton", &Self::popUpTextBoxOkButton);
    type.Field("popUpTextBoxOkBtnText", &Self::popUpTextBoxOkBtnText);
    type.Field("popUpTextBoxCancelButton", &Self::popUpTextBoxCancelButton);
    type.Field("popUpTextBoxCancelBtnText", &Self::popUpTextBoxCancelBtnText);

    type.Field("cloudSaveFeedbackPanel", &Self::cloudSaveFeedbackPanel);
    type.Field("cloudSaveInProgress", &Self::cloudSaveInProgress);
    type.Field("cloudSaveSuccess", &Self::cloudSaveSuccess);
    type.Field("cloudSaveFailed", &Self::cloudSaveFailed);
    type.Field("cloudSaveTimeoutDuration", &Self::cloudSaveTimeoutDuration);
    type.Field("cloudSaveResultDuration", &Self::cloudSaveResultDuration);

    type.Operation("NavigatePopUpContentPage", &Self::NavigatePopUpContentPage);
    type.Operation("ClosePopUpWindow", &Self::ClosePopUpWindow);
    type.Operation("ClosePopUpWindow2Btns", &Self::ClosePopUpWindow2Btns);
    type.Operation("ClosePopUpWindowTextBox", &Self::ClosePopUpWindowTextBox);
}

// The lambda keeps its own copy of the record, because the caller's may be gone by the time the
// screen is covered.
void UIUtilityManager::FadeTransition(const ScreenFade& fade) {
    const auto turnBack = [this, fade] {
        // The order matters if the callback starts a fade itself: each fade cancels the one
        // before, so whichever of the two begins last is the one that plays.
        if (fade.prioritizeInvoke) FadeOutTransition(fade);
        // Guarded, so that a failing callback does not leave the screen black.
        fade.onFadeInDone.InvokeGuarded();
        if (!fade.prioritizeInvoke) FadeOutTransition(fade);
    };
    // Only this copy gets turnBack as its done step. The record inside turnBack still has the
    // caller's onFadeInDone and runs it from there.
    ScreenFade firstHalf = fade;
    firstHalf.onFadeInDone = {this, turnBack};
    FadeInTransition(firstHalf);
}

void UIUtilityManager::FadeInTransition(const ScreenFade& fade) {
    fadeTransitionImg->SetColor(fade.color);
    // The code below may change where the step starts but not how long it lasts: picked up at
    // alpha 0.4 with a duration of 0.5, the fade spends the full 0.5 on the rest.
    TweenAnimationData step = Retimed(fadeInTransition, fade.fadeInStartDelay, fade.fadeInDur, fade.fadeInType);
    // A fade begun while another is still clearing goes on from where the screen is, rather than flashing the picture.
    if (fadeTransitionCG->Object()->IsActive() && fadeTransitionCG->Alpha() > 0)
        step.ValueFrom = TweenValue{Vec4(fadeTransitionCG->Alpha())};
    // Each fade cancels the tweens before it. A fade in that is cut short still owes its step at full cover, and
    // the fade in that replaced it pays that too. A fade out cut short by a fade in owes its step when the screen is
    // next clear, where it often gives the player the controls back.
    _owedAtCover.push_back(fade.onFadeInDone);
    // The list is emptied before its steps run. A step may therefore start another fade, which
    // pushes to or clears the member, without disturbing this loop or running anything twice.
    const auto covered = [this] {
        for (const auto& step : std::exchange(_owedAtCover, {})) step();
    };
    // Must follow the test above, which uses the active flag to tell a fade still on screen from a
    // finished one.
    fadeTransitionCG->SetActive(true);
    TweenAnimationController::AnimateWithEvents(fadeTransitionCG->Object(), step,
                                                {{}, fade.onFadeInStart, {this, covered}}, true);
}

void UIUtilityManager::FadeOutTransition(const ScreenFade& fade) {
    // As in FadeInTransition: two fades that reach full cover together clear together, and both hear of it.
    _owedAtCover.clear();
    // FadeInTransition never clears this list, so the step of a fade out that was cut short is
    // still here and runs before this one.
    _owedAtClear.push_back(fade.onFadeOutDone);
    const auto finish = [this] {
        // Hidden first, so that the callback may start the next fade.
        fadeTransitionCG->SetActive(false);
        for (const auto& done : std::exchange(_owedAtClear, {})) done();
    };
    const auto step = Retimed(fadeOutTransition, fade.fadeOutStartDelay, fade.fadeOutDur, fade.fadeOutType);
    fadeTransitionCG->SetActive(true);
    TweenAnimationController::AnimateWithEvents(fadeTransitionCG->Object(), step,
                                                {{}, fade.onFadeOutStart, {this, finish}}, true);
}

// The latest call decides the end: 5 seconds of blocking, followed one second later by a call for
// 2, ends at second 3.
void UIUtilityManager::InvisibleBlocker(float duration) {
    invisBlockTweenId.Cancel();
    invisibleBlockerGO->SetActive(true);
    if (duration > 0) invisBlockTweenId = Delay(duration, &UIUtilityManager::DisableInvisibleBlocker);
}

void UIUtilityManager::DisableInvisibleBlocker() {
    // Needed when called before the time is up; otherwise the old timer could lift a block started
    // later.
    invisBlockTweenId.Cancel();
    invisibleBlockerGO->SetActive(false);
}

void UIUtilityManager::StartLoaderScreen(float duration, const std::string& msgOnFullDuration,
                                         Callback<> onFullDuration, bool ignoreTimeScale) {
    loaderScreenTweenId.Cancel();
    loaderScreenGO->SetActive(true);
    // The earlier timer is already cancelled here, so a call without a time also turns a timed
    // loader into one that stays.
    if (duration < 0) return;
    // The loader is hidden before the callback runs, so the callback may start it again. An empty
    // message shows nothing, as PopUpText drops it.
    const auto finish = [this, msgOnFullDuration, onFullDuration] {
        loaderScreenGO->SetActive(false);
        PopUpText(msgOnFullDuration);
        onFullDuration();
    };
    loaderScreenTweenId = Delay(duration, finish).RealTime(ignoreTimeScale);
}

void UIUtilityManager::StartLoaderScreenLanguage(float duration, const std::vector<std::string>& messages,
                                                 Callback<> onFullDuration) {
    // Only the first message is used. With an empty list no loader appears and onFullDuration is
    // not called.
    if (!messages.empty()) StartLoaderScreen(duration, messages.front(), std::move(onFullDuration));
}

void UIUtilityManager::DoneLoaderScreen() {
    // Drops the pending finish too, so neither its message nor its callback follows.
    loaderScreenTweenId.Cancel();
    loaderScreenGO->SetActive(false);
}

void UIUtilityManager::ShowAutoSaveIcon(float duration) {
    autosaveIconTweenId.Cancel();
    if (!autosaveIcon) return;
    autosaveIcon->SetActive(true);
    // Zero still schedules the hiding; a negative time leaves the icon on until a later call sets
    // an end. The wait is in real time, so a paused game does not hold it up.
    if (duration >= 0) autosaveIconTweenId = Delay(duration, [this] { autosaveIcon->SetActive(false); }).RealTime();
}

// Shows exactly one mark. The in-progress mark doubles as the state: CloudSaveComplete and
// CloudSaveFailed read its active flag.
void UIUtilityManager::SetCloudSaveState(CloudSaveState state) {
    cloudSaveInProgress->SetActive(state == CloudSaveState::InProgress);
    cloudSaveSuccess->SetActive(state == CloudSaveState::Success);
    cloudSaveFailed->SetActive(state == CloudSaveState::Failed);
}

void UIUtilityManager::StartCloudSaveFeedback() {
    // May be the closing wait of the previous save, which would otherwise shut the panel on this
    // one.
    cloudSaveTweenId.Cancel();
    SetCloudSaveState(CloudSaveState::InProgress);
    cloudSaveFeedbackPanel->ButtonAnimationOpen();
    cloudSaveTweenId = Delay(cloudSaveTimeoutDuration, &UIUtilityManager::CloudSaveFailed).RealTime();
}

void UIUtilityManager::CloudSaveComplete() {
    // With the default time-out of 10 seconds, a success that comes at second 12 finds the failed
    // mark in place and changes nothing.
    if (cloudSaveInProgress->IsActive()) EndCloudSave(CloudSaveState::Success);
}

void UIUtilityManager::CloudSaveFailed() {
    // A failure can be reported with no save in progress, when the panel may be closed; during a
    // save it has already been opened.
    if (!cloudSaveInProgress->IsActive()) cloudSaveFeedbackPanel->ButtonAnimationOpen();
    EndCloudSave(CloudSaveState::Failed);
}

void UIUtilityManager::EndCloudSave(CloudSaveState result) {
    // Stops the time-out, which would otherwise report a finished save as failed.
    cloudSaveTweenId.Cancel();
    SetCloudSaveState(result);
    cloudSaveTweenId =
        Delay(cloudSaveResultDuration, [this] { cloudSaveFeedbackPanel->ButtonAnimationClose(); }).RealTime();
}

void UIUtilityManager::PopUpText(const std::string& message, float duration, std::optional<Color> color) {
    if (message.empty()) return;
    popupTextsQueue.push_back(
        {message, duration > 0 ? duration : kCenterTextSeconds, color.value_or(POP_UP_TEXT_DEFAULT_COLOR)});
    // A size of 1 means that nothing was showing. Later texts are reached through
    // OnCenterTextDone.
    if (popupTextsQueue.size() == 1) ShowCenterText();
}

void UIUtilityManager::PopUpTextLanguage(const std::string& message, float duration, std::optional<Color> color) {
    PopUpText(message, duration, color);
}

void UIUtilityManager::ShowCenterText() {
    // The head stays queued while it shows, so that PopUpText does not start a second text over
    // it.
    const CenterText& shown = popupTextsQueue.front();
    if (!popUpTextCG) popUpTextCG = popUpText->Get<UiGroup>();
    popUpText->SetText(shown.message);
    popUpText->SetColor(shown.color);
    popUpTextCG->SetAlpha(0);
    // The tween lasts as long as the text is to be seen, with the curve shaping the alpha over
    // that time.
    popUpTextCG->TweenAlpha(1, shown.duration)
        .With(popUpTextAnimation)
        .OnComplete({this, &UIUtilityManager::OnCenterTextDone});
}

void UIUtilityManager::OnCenterTextDone() {
    // Removed first, because ShowCenterText reads the head. Once the queue is empty the group goes
    // back to full alpha, with an empty text so that nothing shows.
    popupTextsQueue.pop_front();
    if (!popupTextsQueue.empty()) return ShowCenterText();
    popUpTextCG->SetAlpha(1);
    popUpText->SetText("");
}

}  // namespace pundo
