#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "game/devices/pc/PcApp.h"
#include "game/ui/widgets/UITabButton.h"

namespace pundo {

class ColorPicker;
class LanguageText;
class OpenClosePopUp;
class Slider;
class Text;
class TextField;
class UICustomizeBanner;

enum class CustomizeOption { ChangeName, ChangeBanner, AdjustText };

// A tab of the store-name screen.
class UICustomizeOptionTab : public UITabButton {
public:
    static void Describe(Type<UICustomizeOptionTab>& type);

    CustomizeOption tabType = CustomizeOption::ChangeName;
};

// The PC app in which the player renames the store, colours its name, moves and sizes the name on the banner, and
// dresses the banner with stickers. What is tried shows on the banner at once, and is undone when the app closes
// unpaid; each confirmed change costs the customise system's fee.
class UICustomize : public PcApp {
public:
    static void Describe(Type<UICustomize>& type);

    void OpenMenu() override;
    void CloseMenu() override;
    // Closed by the screen manager while it is the current screen, which leads back to the desktop.
    void CloseUI() override;

    void InitializeUI();
    void SelectTab(int tab);
    void NextPrevTab(bool isNext);
    void OnInputFieldSelect();
    void OnInputFieldDeselect();
    void ChangeButton();
    void OpenConfirmPopup();
    void OpenNoMoneyPopUp();
    void CloseConfirmPopup();
    void CloseNoMoneyPopUp();
    void ConfirmPurchase();
    void PreviewButton();
    void TopTextAdjustment();
    void BottomTextAdjustment();
    void LeftTextAdjustment();
    void RightTextAdjustment();
    void ResetTextAdjust();
    void OnScaleValueChange(float value);
    void ResetAllAdjustment();
    void MarkAdjustTextAsPreviewing();
    void CacheInitialTextAdjustState();
    void CommitTextAdjustPreview();
    void SetDefaultValue();
    void CheckForPreview();
    void RestoreInitialTextAdjustState();

    int CurrentTab() const { return _currentTab; }
    bool IsPreviewingTextAdjust() const { return _isPreviewingTextAdjust; }

    Event<std::string> OnNameChanged;
    Event<> OnStoreNameChanged;

private:
    void OnFrame() override;
    void OnDisable() override;
    std::string PickedColor() const;
    bool RenamesToNothing() const;

    std::vector<Ref<UICustomizeOptionTab>> tabButtons;
    Ref<SceneObject> changeNameTab;
    Ref<SceneObject> changeSignTab;
    Ref<SceneObject> adjustTextTab;
    Ref<TextField> nameInputField;
    Ref<LanguageText> inputNamePlaceholder;
    Ref<ColorPicker> colorPicker;
    Ref<SceneObject> editIcon;
    Ref<UICustomizeBanner> banner;
    Ref<Slider> textScaleSlider;
    Ref<Text> currentScaleValue;
    Ref<LanguageText> confirmText;
    Ref<OpenClosePopUp> confirmPopup;
    Ref<OpenClosePopUp> noMoneyPopup;

    std::string _currentBusinessName;
    Color _currentTextColor = kWhite;
    bool _isInitialize = false;
    bool _isPreviewingName = false;
    bool _isPreviewingTextAdjust = false;
    int _currentTab = -1;          // index of the tab shown, -1 before any
    float _scaleStepSize = 1;      // on the slider's 1 to 100, as are the two below; -1 for none yet
    float _currentScale = -1;      // on the slider's scale
    float _initialTextScale = -1;  // on the slider's scale
    Vec3 _initialTextPosition{0};
};

}  // namespace pundo
