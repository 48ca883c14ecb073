#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "game/framework/Singleton.h"
#include "game/ui/PopUpWindowContent.h"
#include "game/ui/animation/TweenAnimationData.h"

namespace pundo {

class AnimationOpenClose;
class Button;
class OpenClosePopUp;
class Text;
class TextField;
class UiGroup;

inline constexpr Color kAlertTitleColor{1, 0, 0, 1};

// What the yes/no window asks.
struct YesNoWindow {
    std::string titleStringID;
    std::optional<Color> titleColor;
    std::string contentStringID;
    Substitutions contentSubText;
    Callback<> OnYesBtnClicked;
    Callback<> OnNoBtnClicked;
    std::string yesBtnStringID = "general_ok";
    std::string noBtnStringID = "general_no";
    bool lockInputAndPauseGame = true;
};

// What the text-input window asks.
struct TextBoxWindow {
    std::string titleStringID;
    std::optional<Color> titleColor;
    std::string contentStringID;
    Substitutions contentSubText;
    std::string inputFillText;
    Callback<const std::string&> OnOkBtnClicked;
    Callback<> OnCancelBtnClicked;
    std::string okBtnStringID = "general_ok";
    std::string cancelBtnStringID = "general-cancel";
    bool lockInputAndPauseGame = true;
};

// A fade to a colour and back. Times are seconds; -1 keeps the time given in the manager's data.
struct ScreenFade {
    Callback<> onFadeInStart;
    Callback<> onFadeInDone;
    Callback<> onFadeOutStart;
    Callback<> onFadeOutDone;
    Ease fadeInType = Ease::InSine;
    Ease fadeOutType = Ease::OutSine;
    bool prioritizeInvoke = false;  // the fade back is started before onFadeInDone runs, not after
    float fadeInStartDelay = -1;    // seconds, as are the three below; -1 keeps the transition's own
    float fadeInDur = -1;           // seconds
    float fadeOutStartDelay = -1;   // seconds
    float fadeOutDur = -1;          // seconds
    Color color = kBlack;
};

// Owns the overlays that all scenes share: the three modal windows, the fade, the loader, the saving marks and the
// centre text.
class UIUtilityManager : public Singleton<UIUtilityManager> {
public:
    enum class CloudSaveState { Failed = -1, InProgress, Success };

    static void Describe(Type<UIUtilityManager>& type);

    void ShowPopUpWindow(PopUpWindowTypeEnum type, const std::vector<PopUpWindowContent>& contents,
                         Callback<> OnOkBtnClicked = {}, bool lockInputAndPauseGame = false,
                         bool allPagesNeedToBeSeen = false);
    void NavigatePopUpContentPage(bool isNext);
    void ClosePopUpWindow();
    // Open, and not yet closing.
    bool IsPopUpWindowOpen() const;
    Event<> OnPopUpWindowClosed;

    void ShowPopUpWindow2Btns(const YesNoWindow& window);
    // The yes/no window under the red title "general-alert".
    void ShowWarningQuestion(const std::string& contentStringID, Callback<> onOk, bool lockInputAndPauseGame = true);
    void ClosePopUpWindow2Btns();

    void ShowPopUpWindowTextBox(const TextBoxWindow& window);
    void ClosePopUpWindowTextBox();

    // FadeTransition({.onFadeInDone = {this, &Bed::WakeUp}, .fadeInDur = 0.5f, .fadeOutStartDelay = 1})
    void FadeTransition(const ScreenFade& fade);
    // One half alone; each reads only its own half of the record. A half begun while another of its kind is still
    // running takes over that one's done step, which then runs with its own; so does the next fade out for a fade
    // out that a fade in cut short.
    void FadeInTransition(const ScreenFade& fade);
    void FadeOutTransition(const ScreenFade& fade);

    // Swallows presses for that many seconds; without a positive time, until it is disabled.
    void InvisibleBlocker(float duration);
    void DisableInvisibleBlocker();

    // With a negative time the loader stays until DoneLoaderScreen. Starting it again forgets the earlier callback.
    void StartLoaderScreen(float duration, const std::string& msgOnFullDuration = {}, Callback<> onFullDuration = {},
                           bool ignoreTimeScale = false);
    void StartLoaderScreenLanguage(float duration, const std::vector<std::string>& messages, Callback<> onFullDuration);
    void DoneLoaderScreen();

    void ShowAutoSaveIcon(float duration);
    void StartCloudSaveFeedback();
    // Counts only while the panel shows a save in progress.
    void CloudSaveComplete();
    void CloudSaveFailed();
    void SetCloudSaveState(CloudSaveState state);

    // Queues a text for the middle of the screen.
    void PopUpText(const std::string& message, float duration = -1, std::optional<Color> color = {});
    void PopUpTextLanguage(const std::string& message, float duration = -1, std::optional<Color> color = {});

    Ref<OpenClosePopUp> popUpWindow;
    Ref<OpenClosePopUp> popUpWindow2Btns;
    Ref<OpenClosePopUp> popUpTextBox;
    Ref<SceneObject> invisibleBlockerGO;
    Ref<SceneObject> loaderScreenGO;
    Ref<SceneObject> autosaveIcon;

private:
    struct CenterText {
        std::string message;
        float duration;  // seconds
        Color color;
    };

    void SetWindowTitle(PopUpWindowTypeEnum type);
    void ShowPage(int index);
    void SetOkButtonsShown(bool shown);
    // A window that locks the input holds the pause under its own name.
    void LockInput(bool lock, std::string_view window);
    void ReleaseInput();
    void EndCloudSave(CloudSaveState result);
    void ShowCenterText();
    void OnCenterTextDone();

    Ref<Text> popUpText;
    Ref<UiGroup> popUpTextCG;
    Curve popUpTextAnimation;
    std::deque<CenterText> popupTextsQueue;  // the head is on screen

    Ref<UiGroup> fadeTransitionCG;
    Ref<Image> fadeTransitionImg;
    TweenAnimationData fadeInTransition;
    TweenAnimationData fadeOutTransition;
    std::vector<Callback<>> _owedAtCover;  // done steps of the fade in on its way, oldest first
    std::vector<Callback<>> _owedAtClear;  // the same for the fade out

    Ref<LanguageText> popUpWindowTitle;
    std::vector<Ref<PopUpWindowPageScript>> popUpWindowPages;
    Ref<SceneObject> popUpWindowPageNavBtns;
    std::vector<Ref<Button>> popUpWindowOkButton;
    Ref<SceneObject> popupWindowPageNumBg;
    Ref<Text> popUpWindowPageNum;
    Color popUpNoticeTitleColor;
    Color popUpAlertTitleColor;
    Color popUpSuccessTitleColor;
    bool popUpLockInputPauseGame = false;
    int currPopUpPageIdx = 0;  // index of the page shown
    int popUpPageLength = 0;   // pages
    std::vector<int> pagesSeen;

    Ref<LanguageText> popUpWindow2BtnsTitle;
    Ref<LanguageText> popUpWindow2BtnsContent;
    Ref<Button> popUpWindow2BtnsYesButton;
    Ref<LanguageText> popUpWindow2BtnsYesBtnText;
    Ref<Button> popUpWindow2BtnsNoButton;
    Ref<LanguageText> popUpWindow2BtnsNoBtnText;

    Ref<LanguageText> popUpTextBoxTitle;
    Ref<LanguageText> popUpTextBoxContent;
    Ref<TextField> popUpTextBoxInput;
    Ref<Button> popUpTextBoxOkButton;
    Ref<LanguageText> popUpTextBoxOkBtnText;
    Ref<Button> popUpTextBoxCancelButton;
    Ref<LanguageText> popUpTextBoxCancelBtnText;

    Ref<AnimationOpenClose> cloudSaveFeedbackPanel;
    Ref<SceneObject> cloudSaveInProgress;
    Ref<SceneObject> cloudSaveSuccess;
    Ref<SceneObject> cloudSaveFailed;
    float cloudSaveTimeoutDuration = 10;  // real seconds
    float cloudSaveResultDuration = 3;    // real seconds

    Tween invisBlockTweenId;
    Tween loaderScreenTweenId;
    Tween autosaveIconTweenId;
    Tween cloudSaveTweenId;  // the time-out, and then the wait before the panel closes
};

}  // namespace pundo
