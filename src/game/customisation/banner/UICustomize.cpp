/*
 * Drives the store-name app: each opening empties the name field, snapshots the text layout and
 * starts on the name tab, and _currentTab then decides what the shared buttons act on. Anything
 * tried goes straight to CustomizeSystem, so the real banner changes before payment, and two flags
 * remember that a name or a layout is still on trial. ChangeButton checks the balance and opens
 * the confirm popup; ConfirmPurchase then charges, stores and saves according to the tab, handing
 * the sticker tab over to UICustomizeBanner. When the app is disabled, CheckForPreview uses the
 * flags to put the saved name and the snapshotted layout back.
 */
#include "game/customisation/banner/UICustomize.h"

#include "engine/core/Format.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/ColorPicker.h"
#include "engine/ui/widgets/Slider.h"
#include "engine/ui/widgets/TextField.h"
#include "game/customisation/banner/CustomizeSystem.h"
#include "game/customisation/banner/UICustomizeBanner.h"
#include "game/framework/GameManager.h"
#include "game/framework/audio/AudioManager.h"
#include "game/framework/input/InputManager.h"
#include "game/framework/localisation/LanguageText.h"
#include "game/save/OfflineDataManager.h"
#include "game/ui/GameUIScreensManager.h"
#include "game/ui/OpenClosePopUp.h"
#include "game/ui/notices/Notices.h"

namespace pundo {
namespace {

constexpr float kTextStep = 5;  // canvas units for each press of an arrow

// Dereferences the instance unchecked, so callers need a living CustomizeSystem; OnDisable, which
// can run during teardown, tests Existing() first.
CustomizeSystem& System() {
    return *CustomizeSystem::Instance();
}

std::string ShownNumber(float value) {
    return FormatNumber(value);
}

}  // namespace

void UICustomizeOptionTab::Describe(Type<UICustomizeOptionTab>& type) {
    type.Base<UITabButton>();
    type.Field("tabType", &UICustomizeOptionTab::tabType);
}

// References marked Required() are used below without a null test. The edit icon is optional, and
// its two handlers test it.
void UICustomize::Describe(Type<UICustomize>& type) {
    using Self = UICustomize;
    type.Base<PcApp>();
    type.Field("tabButtons", &Self::tabButtons);
    type.Field("changeNameTab", &Self::changeNameTab).Required();
    type.Field("changeSignTab", &Self::changeSignTab).Required();
    type.Field("adjustTextTab", &Self::adjustTextTab).Required();
    type.Field("nameInputField", &Self::nameInputField).Required();
    type.Field("inputNamePlaceholder", &Self::inputNamePlaceholder).Required();
    type.Field("colorPicker", &Self::colorPicker).Required();
    type.Field("editIcon", &Self::editIcon);
    type.Field("banner", &Self::banner).Required();
    type.Field("textScaleSlider", &Self::textScaleSlider).Required();
    type.Field("currentScaleValue", &Self::currentScaleValue).Required();
    type.Field("confirmText", &Self::confirmText).Required();
    type.Field("confirmPopup", &Self::confirmPopup).Required();
    type.Field("noMoneyPopup", &Self::noMoneyPopup).Required();
    type.Field("OnNameChanged", &Self::OnNameChanged);
    type.Field("OnStoreNameChanged", &Self::OnStoreNameChanged);
    type.Field("_scaleStepSize", &Self::_scaleStepSize);
    type.Operation("SelectTab", &Self::SelectTab);
    type.Operation("NextPrevTab", &Self::NextPrevTab);
    type.Operation("OnInputFieldSelect", &Self::OnInputFieldSelect);
    type.Operation("OnInputFieldDeselect", &Self::OnInputFieldDeselect);
    type.Operation("ChangeButton", &Self::ChangeButton);
    type.Operation("CloseConfirmPopup", &Self::CloseConfirmPopup);
    type.Operation("CloseNoMoneyPopUp", &Self::CloseNoMoneyPopUp);
    type.Operation("ConfirmPurchase", &Self::ConfirmPurchase);
    type.Operation("PreviewButton", &Self::PreviewButton);
    type.Operation("TopTextAdjustment", &Self::TopTextAdjustment);
    type.Operation("BottomTextAdjustment", &Self::BottomTextAdjustment);
    type.Operation("LeftTextAdjustment", &Self::LeftTextAdjustment);
    type.Operation("RightTextAdjustment", &Self::RightTextAdjustment);
    type.Operation("ResetTextAdjust", &Self::ResetTextAdjust);
    type.Operation("OnScaleValueChange", &Self::OnScaleValueChange);
    type.Operation("ResetAllAdjustment", &Self::ResetAllAdjustment);
}

void UICustomize::OpenMenu() {
    PcApp::OpenMenu();
    InitializeUI();
}

void UICustomize::InitializeUI() {
    _isInitialize = true;
    if (System().bannerNameText) {
        // The picker starts from the colour on the banner, so that leaving it alone counts as no
        // change when RenamesToNothing compares it with the saved colour.
        _currentTextColor = System().bannerNameText->GetColor();
        colorPicker->SetColor(_currentTextColor);
    }
    nameInputField->SetTextSilently("");
    inputNamePlaceholder->SetStringID("ui-customize-rename-placeholder");
    _currentBusinessName = OfflineDataManager::Instance()->businessName;
    // Taken on opening, before anything can be tried, so that closing has a layout to go back to
    // even if the text tab is never entered.
    CacheInitialTextAdjustState();
    System().SetActiveRealtimeCamera(true);
    SelectTab(static_cast<int>(CustomizeOption::ChangeName));
    banner->InitializeUI();
}

void UICustomize::SelectTab(int tab) {
    // Picking the tab already shown does nothing: no sound, and no reload of the slider.
    // _currentTab starts at -1, so the first opening gets past this test, and it survives closing,
    // so reopening on the name tab stops here.
    if (tab == _currentTab) return;
    _currentTab = tab;
    for (const Ref<UICustomizeOptionTab>& button : tabButtons) {
        // Matched by tabType rather than by place in the list, so the buttons may be listed in
        // another order than the enum.
        button->SetSelected(static_cast<int>(button->tabType) == tab);
    }
    const auto option = static_cast<CustomizeOption>(tab);
    changeNameTab->SetActive(option == CustomizeOption::ChangeName);
    changeSignTab->SetActive(option == CustomizeOption::ChangeBanner);
    adjustTextTab->SetActive(option == CustomizeOption::AdjustText);
    if (option == CustomizeOption::AdjustText) SetDefaultValue();
    PlaySFX("Click Select");
}

// The tab actions move between the name and the stickers only.
void UICustomize::NextPrevTab(bool isNext) {
    // From the name (0), next gives the stickers (1), and next again gives 2, which wraps to 0.
    // Going back from 0 gives -1, which wraps to 1. From the text tab (2), next leads to 0 and
    // back leads to 1, so these actions can leave that tab but not enter it.
    int tab = _currentTab + (isNext ? 1 : -1);
    if (isNext && tab >= 2) tab = static_cast<int>(CustomizeOption::ChangeName);
    if (!isNext && tab < 0) tab = static_cast<int>(CustomizeOption::ChangeBanner);
    SelectTab(tab);
}

void UICustomize::OnFrame() {
    const auto input = InputManager::Instance();
    if (input->nextTabAction->Pressed()) NextPrevTab(true);
    if (input->prevTabAction->Pressed()) NextPrevTab(false);
}

void UICustomize::OnInputFieldSelect() {
    if (editIcon) editIcon->SetActive(false);
}

void UICustomize::OnInputFieldDeselect() {
    if (editIcon) editIcon->SetActive(true);
}

// A blank name keeps the saved one, so it is only worth paying for with another colour.
bool UICustomize::RenamesToNothing() const {
    // Trimming makes a name of spaces count as blank. The other tabs return false here, so a blank
    // name field cannot block paying for stickers or a layout.
    if (_currentTab != static_cast<int>(CustomizeOption::ChangeName) || !Trim(nameInputField->GetText()).empty()) {
        return false;
    }
    // Compared in lower case because the same colour can be written in either case: #FFAA00 and
    // #ffaa00 are no change.
    return ToLower(PickedColor()) == ToLower(OfflineDataManager::Instance()->businessNameColor);
}

// The leading # gives the text the form in which the colour is stored, compared and handed to
// ApplyWarnetNameText.
std::string UICustomize::PickedColor() const {
    return "#" + colorPicker->GetColor().ToHex();
}

void UICustomize::PreviewButton() {
    // Nothing is stored here; the flag makes CheckForPreview put the saved name and colour back on
    // closing.
    _isPreviewingName = true;
    const std::string& typed = nameInputField->GetText();
    System().ApplyWarnetNameText(typed.empty() ? _currentBusinessName : typed, PickedColor());
}

void UICustomize::SetDefaultValue() {
    // A pending adjustment keeps the layout it would return to, so that leaving the tab and coming back does not make
    // the tried layout the one that closing restores.
    if (!_isPreviewingTextAdjust) {
        // With a paid scale of 60 and 80 being tried, coming back to the tab skips this block: the
        // slider shows the system's current scale, while 60 stays the value that closing restores.
        // A scale of zero or less counts as not set and becomes 50.
        CacheInitialTextAdjustState();
        _currentScale = System().CurrentTextScale > 0 ? System().CurrentTextScale : 50;
    }
    textScaleSlider->SetValue(System().CurrentTextScale > 0 ? System().CurrentTextScale : _currentScale);
    currentScaleValue->SetText(ShownNumber(textScaleSlider->Value()));
}

// Called by each adjustment handler. The tab test keeps a slider change raised while another tab
// is shown from being taken for a trial, which closing would then undo.
void UICustomize::MarkAdjustTextAsPreviewing() {
    if (_currentTab == static_cast<int>(CustomizeOption::AdjustText)) _isPreviewingTextAdjust = true;
}

// The four arrows differ only in direction and act on the banner at once; three presses ask for 15
// canvas units in all.
void UICustomize::TopTextAdjustment() {
    MarkAdjustTextAsPreviewing();
    System().AdjustTextPosition(kTextStep, CustomizeSystem::TextMoveDirection::Up);
}

void UICustomize::BottomTextAdjustment() {
    MarkAdjustTextAsPreviewing();
    System().AdjustTextPosition(kTextStep, CustomizeSystem::TextMoveDirection::Down);
}

void UICustomize::LeftTextAdjustment() {
    MarkAdjustTextAsPreviewing();
    System().AdjustTextPosition(kTextStep, CustomizeSystem::TextMoveDirection::Left);
}

void UICustomize::RightTextAdjustment() {
    MarkAdjustTextAsPreviewing();
    System().AdjustTextPosition(kTextStep, CustomizeSystem::TextMoveDirection::Right);
}

void UICustomize::ResetTextAdjust() {
    MarkAdjustTextAsPreviewing();
    System().ResetTextPosition();
}

void UICustomize::OnScaleValueChange(float value) {
    MarkAdjustTextAsPreviewing();
    // Snaps to the nearest multiple of the step: with a step of 5, 52.4 becomes 10.48 steps,
    // rounds to 10 and gives 50. The step is a divisor, so it must not be zero.
    const float stepped = Round(value / _scaleStepSize) * _scaleStepSize;
    // Written back silently so that the snapped value does not raise another change and re-enter
    // this handler.
    textScaleSlider->SetValueSilently(stepped);
    currentScaleValue->SetText(ShownNumber(stepped));
    System().AdjustTextScale(stepped);
}

void UICustomize::ResetAllAdjustment() {
    // A reset is itself a trial: closing without paying brings back the snapshotted layout, not
    // the reset one.
    MarkAdjustTextAsPreviewing();
    // _currentScale is the scale noted when the tab was entered with nothing pending, or the last
    // one paid for.
    textScaleSlider->SetValue(_currentScale);
    System().AdjustTextScale(_currentScale);
    System().ResetTextPosition();
}

void UICustomize::CacheInitialTextAdjustState() {
    _initialTextScale = System().CurrentTextScale > 0 ? System().CurrentTextScale : 50;
    _initialTextPosition = System().CurrentTextPosition;
}

// Turns the tried layout into the one to return to. Without the new snapshot, closing after a
// later trial would go back past the change already paid for.
void UICustomize::CommitTextAdjustPreview() {
    _isPreviewingTextAdjust = false;
    CacheInitialTextAdjustState();
    _currentScale = System().CurrentTextScale;
}

// A balance equal to the fee is not enough. A rename that would change nothing is refused before anything is paid.
void UICustomize::ChangeButton() {
    if (GameManager::Instance()->GetCurrency(MoneyType::Lp) <= System().FeeAmount()) return OpenNoMoneyPopUp();
    // Checked after the balance, so a player who is short of money sees the money popup even with
    // a blank name.
    if (RenamesToNothing()) {
        Refuse("ui-customize-name-empty", {.bypassStopNotify = true});
        return nameInputField->SetTextSilently("");
    }
    OpenConfirmPopup();
}

void UICustomize::OpenConfirmPopup() {
    const bool adjusting = _currentTab == static_cast<int>(CustomizeOption::AdjustText);
    // The name and sticker tabs share one text; only the text tab has its own. The fee is filled
    // in where the text has {amount}.
    confirmText->SetStringIDText(
        adjusting ? "ui-customize-text-size-popup-confirm" : "ui-customize-popup-confirm",
        {{"{amount}", GameManager::Instance()->GetFormattedCurrency(MoneyType::Lp, System().FeeAmount(), false)}});
    confirmPopup->OpenMenu();
}

void UICustomize::OpenNoMoneyPopUp() {
    banner->SayWhatIsShort(MoneyType::Lp);  // the fee is money, whatever a sticker asked for before
    RefuseWith(*noMoneyPopup);
}

void UICustomize::CloseConfirmPopup() {
    confirmPopup->CloseMenu();
}

void UICustomize::CloseNoMoneyPopUp() {
    noMoneyPopup->CloseMenu();
}

void UICustomize::ConfirmPurchase() {
    GameManager& game = *GameManager::Instance();
    OfflineDataManager& save = *OfflineDataManager::Instance();
    switch (static_cast<CustomizeOption>(_currentTab)) {
        // The sticker screen takes its own payment, so no fee is charged here for this tab.
        case CustomizeOption::ChangeBanner: banner->ConfirmPurchase(); break;
        case CustomizeOption::AdjustText:
            game.ReduceCurrency(MoneyType::Lp, System().FeeAmount(), false, false);
            CommitTextAdjustPreview();
            break;
        case CustomizeOption::ChangeName: {
            // Asked again because the name or the colour may differ from when the popup was
            // opened. It must come before ReduceCurrency, so that a refused rename costs nothing.
            if (RenamesToNothing()) {
                confirmPopup->CloseMenu();
                return Refuse("ui-customize-name-empty", {.bypassStopNotify = true});
            }
            game.ReduceCurrency(MoneyType::Lp, System().FeeAmount(), false, false);
            const std::string& typed = nameInputField->GetText();
            // With a blank field only the colour is being bought and the saved name stays. This is
            // a copy, so clearing the field further down does not touch it.
            const std::string name = Trim(typed).empty() ? save.businessName : typed;
            _currentBusinessName = name;
            // Name and colour are stored before the events are raised, so that a listener reading
            // the save finds the new values. The name preview flag may stay set: closing reapplies
            // the saved name, which is now this one.
            save.businessName = name;
            save.businessNameColor = PickedColor();
            OnNameChanged.Raise(name);
            OnStoreNameChanged.Raise();
            System().ApplyWarnetNameText(save.businessName, save.businessNameColor);
            nameInputField->SetTextSilently("");
            inputNamePlaceholder->SetStringID("ui-customize-rename-placeholder");
            break;
        }
    }
    // The sticker preview holds its own copy of the banner text, which must follow a new name,
    // colour or layout. It comes after the switch because the copy is read from the banner itself.
    if (_currentTab != static_cast<int>(CustomizeOption::ChangeBanner)) banner->SyncPreviewTextFromBanner();
    PlaySFX("Buy");
    // Saved once the switch is done, so the payment and what it bought go into the same save.
    save.SaveAllData();
    confirmPopup->CloseMenu();
}

void UICustomize::CloseUI() {
    const auto screens = GameUIScreensManager::Existing();
    // As the current screen, the app is closed through the manager so that the manager's own state
    // follows; otherwise, or with no manager, it closes itself.
    if (screens && screens->CurrOpenScreen().Get() == this) return screens->CloseCurrOpenedScreen();
    CloseMenu();
}

void UICustomize::CloseMenu() {
    PcApp::CloseMenu();
    // Pairs with the camera switched on in InitializeUI. Trials are not undone here but in
    // OnDisable.
    System().SetActiveRealtimeCamera(false);
}

// Also as the scene goes, when the customise system may be gone already.
void UICustomize::OnDisable() {
    if (CustomizeSystem::Existing()) CheckForPreview();
}

// The name comes back from the save data, the layout from the snapshot members. Each flag is
// cleared as it is handled, so a second call changes nothing.
void UICustomize::CheckForPreview() {
    if (_isPreviewingName) {
        _isPreviewingName = false;
        const OfflineDataManager& save = *OfflineDataManager::Instance();
        System().ApplyWarnetNameText(save.businessName, save.businessNameColor);
    }
    if (_isPreviewingTextAdjust) RestoreInitialTextAdjustState();
}

void UICustomize::RestoreInitialTextAdjustState() {
    _isPreviewingTextAdjust = false;
    System().ApplyTextPositionAndScale(_initialTextPosition.x, _initialTextPosition.y, _initialTextPosition.z,
                                       _initialTextScale);
    // Set silently: with the text tab still current, a raised change would run OnScaleValueChange
    // and mark the restored layout as a new trial.
    textScaleSlider->SetValueSilently(_initialTextScale);
    currentScaleValue->SetText(ShownNumber(_initialTextScale));
    _currentScale = _initialTextScale;
}

}  // namespace pundo
