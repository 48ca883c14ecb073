// The three modal windows of the UIUtilityManager. Their buttons close them by wiring, before the caller's action runs.

#include "engine/ui/UiSystem.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/TextField.h"
#include "game/framework/GameInputManager.h"
#include "game/framework/GameManager.h"
#include "game/framework/ThePlayer.h"
#include "game/framework/localisation/LanguageText.h"
#include "game/ui/GameUIScreensManager.h"
#include "game/ui/OpenClosePopUp.h"
#include "game/ui/ScreenHolds.h"
#include "game/ui/UIUtilityManager.h"
#include "game/ui/animation/AnimationOpenClose.h"
#include "game/ui/hud/ActionShortcut.h"

namespace pundo {
namespace {

// Each window holds the pause and escape under its own name, so that one closing leaves another's holds standing.
constexpr const char* kPopUpWindow = "pop-up window";
constexpr const char* kQuestionWindow = "question window";
constexpr const char* kTextBoxWindow = "text box window";

// As the window closes, whether or not its flag still says that it locked: a screen beneath keeps its own holds.
void ReleaseHolds(std::string_view window) {
    ScreenHolds::ReleasePause(window);
    ScreenHolds::ReleaseEscape(window);
}

void SetTitle(LanguageText& title, const std::string& stringID, Color color) {
    title.SetStringID(stringID);
    title.SetColor(color);
}

// The buttons can still be pressed while the window closes, so an answer takes the actions off all of them.
void SetAnswer(Button& button, const std::vector<Ref<Button>>& allButtons, Callback<> action) {
    // Removes what an earlier showing left, so that one press does not run two callers' actions.
    button.onClick.RemoveAll();
    button.onClick.Add(&button, [allButtons, action] {
        // The actions come off before this one runs. It may thus open the same window again, and
        // the answers set then are not wiped. Empty entries in the list are skipped.
        for (const auto& other : allButtons) {
            if (other) other->onClick.RemoveAll();
        }
        action();
    });
}

}  // namespace

void UIUtilityManager::ShowPopUpWindow(PopUpWindowTypeEnum type, const std::vector<PopUpWindowContent>& contents,
                                       Callback<> OnOkBtnClicked, bool lockInputAndPauseGame,
                                       bool allPagesNeedToBeSeen) {
    SetWindowTitle(type);
    // Contents beyond the available page widgets are not shown: 5 contents with 3 widgets give a
    // length of 3.
    popUpPageLength = std::min(Count(contents), Count(popUpWindowPages));
    for (int i = 0; i < popUpPageLength; ++i) popUpWindowPages[i]->SetUI(contents[i]);
    popUpWindowPageNavBtns->SetActive(contents.size() > 1);

    // Only then does OK stay hidden until each page has been seen; a single page has nothing to
    // turn to.
    const bool countsPages = allPagesNeedToBeSeen && contents.size() > 1;
    SetOkButtonsShown(!countsPages);
    if (popupWindowPageNumBg) popupWindowPageNumBg->SetActive(countsPages);
    popUpWindowPageNum->SetActive(countsPages);
    // The order counts: the seen pages are cleared and the OK buttons set before ShowPage, which
    // records page 0 and shows OK again if that completes the count.
    pagesSeen.clear();
    ShowPage(0);

    for (const auto& button : popUpWindowOkButton) {
        if (button) SetAnswer(*button, popUpWindowOkButton, OnOkBtnClicked);
    }
    LockInput(lockInputAndPauseGame, kPopUpWindow);
    // Held even when the window does not lock the input, unlike the pause, which LockInput takes
    // only on request.
    ScreenHolds::HoldEscape(kPopUpWindow);
    popUpWindow->OpenMenu();
}

// Tutorial has its own title text but shares the notice colour.
void UIUtilityManager::SetWindowTitle(PopUpWindowTypeEnum type) {
    using enum PopUpWindowTypeEnum;
    switch (type) {
        case Notice: return SetTitle(*popUpWindowTitle, "popup_window_notice_title", popUpNoticeTitleColor);
        case Alert: return SetTitle(*popUpWindowTitle, "popup_window_alert_title", popUpAlertTitleColor);
        case Success: return SetTitle(*popUpWindowTitle, "popup_window_success_title", popUpSuccessTitleColor);
        case Tutorial: return SetTitle(*popUpWindowTitle, "popup_window_tutorial_title", popUpNoticeTitleColor);
    }
}

void UIUtilityManager::NavigatePopUpContentPage(bool isNext) {
    // Wraps at both ends. Adding the length less one steps back without a negative remainder: with
    // 3 pages, back from 0 gives (0 + 2) % 3 = 2, and next from 2 gives 0. The test keeps a length
    // of zero out of the remainder.
    if (popUpPageLength > 0) ShowPage((currPopUpPageIdx + (isNext ? 1 : popUpPageLength - 1)) % popUpPageLength);
}

void UIUtilityManager::ShowPage(int index) {
    currPopUpPageIdx = index;
    // Goes through all the widgets, not just those in use, so that pages from a longer earlier
    // showing are hidden.
    for (int i = 0; i < Count(popUpWindowPages); ++i) popUpWindowPages[i]->SetActive(i == index);
    // Taken before this page is recorded, so that the focus moves just once, on the step that
    // completes the count. With 3 pages that is the third new one; a single page completes it on
    // opening.
    const bool wasRead = Count(pagesSeen) >= popUpPageLength;
    // Each index is stored once, so going back and forth between two pages does not count as
    // reading a third.
    if (!Contains(pagesSeen, index)) pagesSeen.push_back(index);
    if (Count(pagesSeen) >= popUpPageLength) SetOkButtonsShown(true);
    // The focus that turned the last page goes on to OK, so that the next press of Enter or the pad's button closes.
    if (!wasRead && Count(pagesSeen) >= popUpPageLength && !popUpWindowOkButton.empty() && popUpWindowOkButton[0])
        World<UiSystem>().focus.Focus(popUpWindowOkButton[0]);
    popUpWindowPageNum->SetText(fmt::format("{}/{}", index + 1, popUpPageLength));
    // Once every page has been read, the key that turns the pages presses OK, rather than leading back to the first.
    const Ref<SceneObject> next = popUpWindowPageNavBtns ? popUpWindowPageNavBtns->FindDescendant("Next") : nullptr;
    if (const auto shortcut = next ? next->Get<ActionShortcut>() : nullptr) {
        // Set both ways, so that a later showing with unread pages switches the shortcut on again.
        shortcut->SetEnabled(Count(pagesSeen) < popUpPageLength);
        // The key is named on OK from then on.
        if (const Ref<SceneObject> key = next->FindChild("Key")) key->SetActive(shortcut->IsEnabled());
    }
}

void UIUtilityManager::SetOkButtonsShown(bool shown) {
    for (const auto& button : popUpWindowOkButton) {
        if (button) button->SetActive(shown);
    }
}

void UIUtilityManager::ClosePopUpWindow() {
    popUpWindow->CloseMenu();
    // The pointer is left alone if the flag says nothing was locked. The holds below go by the
    // window's name and need no such test.
    if (popUpLockInputPauseGame) ReleaseInput();
    ReleaseHolds(kPopUpWindow);
    // Comes last, so that a listener may open the window again without its new holds being
    // released here.
    OnPopUpWindowClosed.Raise();
}

bool UIUtilityManager::IsPopUpWindowOpen() const {
    const auto& anims = popUpWindow->anims;
    // The object can still be active while the closing animation plays, so the first animation is
    // asked as well. Without animations the active flag alone decides.
    return popUpWindow->Object()->IsActive() && (anims.empty() || !anims.front()->IsAnimatingClose());
}

void UIUtilityManager::ShowPopUpWindow2Btns(const YesNoWindow& window) {
    SetTitle(*popUpWindow2BtnsTitle, window.titleStringID, window.titleColor.value_or(popUpNoticeTitleColor));
    popUpWindow2BtnsContent->SetStringIDText(window.contentStringID, window.contentSubText);
    popUpWindow2BtnsYesBtnText->SetStringID(window.yesBtnStringID);
    popUpWindow2BtnsNoBtnText->SetStringID(window.noBtnStringID);
    // Both buttons are in the list, so that answering with one disarms the other.
    const std::vector buttons{popUpWindow2BtnsYesButton, popUpWindow2BtnsNoButton};
    SetAnswer(*popUpWindow2BtnsYesButton, buttons, window.OnYesBtnClicked);
    SetAnswer(*popUpWindow2BtnsNoButton, buttons, window.OnNoBtnClicked);
    LockInput(window.lockInputAndPauseGame, kQuestionWindow);
    ScreenHolds::HoldEscape(kQuestionWindow);
    popUpWindow2Btns->OpenMenu();
}

void UIUtilityManager::ShowWarningQuestion(const std::string& contentStringID, Callback<> onOk,
                                           bool lockInputAndPauseGame) {
    // The fields not named keep the defaults of YesNoWindow, so the buttons read "general_ok" and
    // "general_no".
    ShowPopUpWindow2Btns({.titleStringID = "general-alert",
                          .titleColor = kAlertTitleColor,
                          .contentStringID = contentStringID,
                          .OnYesBtnClicked = std::move(onOk),
                          .lockInputAndPauseGame = lockInputAndPauseGame});
}

void UIUtilityManager::ClosePopUpWindow2Btns() {
    popUpWindow2Btns->CloseMenu();
    // Runs whether or not this window locked the input; ReleaseInput itself sees to a screen that
    // lies beneath.
    ReleaseInput();
    ReleaseHolds(kQuestionWindow);
}

void UIUtilityManager::ShowPopUpWindowTextBox(const TextBoxWindow& window) {
    // Replaces whatever was typed at the last showing.
    popUpTextBoxInput->SetText(window.inputFillText);
    SetTitle(*popUpTextBoxTitle, window.titleStringID, window.titleColor.value_or(popUpNoticeTitleColor));
    popUpTextBoxContent->SetStringIDText(window.contentStringID, window.contentSubText);
    popUpTextBoxOkBtnText->SetStringID(window.okBtnStringID);
    popUpTextBoxCancelBtnText->SetStringID(window.cancelBtnStringID);
    const std::vector buttons{popUpTextBoxOkButton, popUpTextBoxCancelButton};
    // Reads the field when OK is pressed, not when the window opens, so the caller gets the edited
    // text. The callback is copied because the window record may be gone by then.
    const auto handOverText = [this, onOk = window.OnOkBtnClicked] { onOk(std::string(popUpTextBoxInput->GetText())); };
    SetAnswer(*popUpTextBoxOkButton, buttons, {this, handOverText});
    SetAnswer(*popUpTextBoxCancelButton, buttons, window.OnCancelBtnClicked);
    LockInput(window.lockInputAndPauseGame, kTextBoxWindow);
    popUpTextBox->OpenMenu();
}

void UIUtilityManager::ClosePopUpWindowTextBox() {
    popUpTextBox->CloseMenu();
    ReleaseInput();
    ReleaseHolds(kTextBoxWindow);
}

void UIUtilityManager::LockInput(bool lock, std::string_view window) {
    // One flag serves all three windows and keeps the latest request. It is set even when there is
    // no GameManager, in which case neither pointer nor pause is touched.
    popUpLockInputPauseGame = lock;
    if (!lock || !GameManager::HasInstance()) return;
    ThePlayer::SetPointerMode(true);
    ScreenHolds::HoldPause(window);
}

void UIUtilityManager::ReleaseInput() {
    // Switched off first and then asked for again below where something still needs it.
    ThePlayer::SetPointerMode(false);
    popUpLockInputPauseGame = false;

    // A screen or a station's view that lies beneath the window still needs the pointer.
    const auto modes = GameInputManager::Existing();
    // The value stays the same; the call is repeated because the pointer mode was just switched
    // off.
    if (modes && modes->IsInUIPanel()) modes->SetIsInUIPanel(true);
    const auto screens = GameUIScreensManager::Existing();
    if (!screens || !screens->IsScreenOpen()) return;
    GameInputManager::Instance()->SetIsInUIPanel(true);
}

}  // namespace pundo
