#pragma once

#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "game/framework/Singleton.h"
#include "game/framework/localisation/Language.h"
#include "game/ui/IUIScreen.h"

namespace pundo {

class AnimationOpenClose;
class LanguageSelectionScreen;
class Slider;
class UISelectionOption;
class UISelectionSwitch;
class UITabButton;

// The player's settings: what each one does (SettingsScript.cpp) and the screen that changes them (SettingsScreen.cpp).
// The values themselves are fields of the save manager. Its object stays active; only `screen` comes and goes.
class SettingsScript : public SceneInstance<SettingsScript>, public IUIScreen {
public:
    static constexpr int kCustomQuality = 3;  // the quality level set by hand

    static void Describe(Type<SettingsScript>& type);
    // How the peaceful mode is set in the town's events, which the save may not name: given once, by a static
    // initialiser beside them. The player's settings go through framework/ThePlayer.h.
    using PeacefulModeSetter = void (*)(bool on);
    static bool AnswerPeacefulMode(PeacefulModeSetter enable);

    // Applies every stored setting.
    void LoadSetting();
    void Initialize();

    // Each stores its value and applies it. The meaning of the numbers is given in PlayerData_Storage_Global.
    void SetGraphicsQuality(int graphicSettings);
    void SetBGMVol(float value);
    void SetSFXVol(float value);
    void SetRenderScale(float value);
    void SetTextureQuality(int value);
    void SetAntialiasing(int value);
    void SetLighting(int value);
    void SetPostProcess(int value);
    void SetShadowQuality(int value);
    void SetViewDistance(int value);
    void SetFarClip(int viewDistance);  // applies it without storing it
    void SetLod(int value);
    void SetFPSLimit(int value);
    void SetVSync(int value);
    void WindowedOptionChanged(int selected);
    void SetFov(float value);
    void SetSens(float value);
    void SetInvertYLook(int value);
    void SetHeadBob(int value);
    void SetPeacefulMode(int value);
    void SetNPCComplexity(int value);
    void LanguageOptionChanged(int selected);

    void OpenMenu() override;
    void CloseMenu() override;
    void CloseUI() override;
    bool IsOpen() const { return screen->IsActiveSelf(); }
    void SelectSettingPanel(int index);
    void OnClickSelectLanguage();
    void OnClickOpenCustomizeControlBtn();

    Event<> OnAntiAliasingChanged;
    Event<> OnViewDistanceChanged;
    Event<int> OnNPCComplexityChanged;
    Event<> OnSettingsChanged;  // when the screen closes
    Event<Language> OnLanguageChanged;

    // Far clip distances in metres, for view distance high, medium and low.
    float camFarClipHighMobile = 150;     // metres
    float camFarClipLowMobile = 110;      // metres
    float camFarClipSuperLowMobile = 80;  // metres

private:
    using Apply = void (SettingsScript::*)(int);
    // Whether a change by the player's hand leaves the graphics preset.
    enum class OnManualChange { KeepPreset, GoCustom };

    void SetAntiAliasingAllCams(AntiAliasing mode);
    void ApplyFirstFieldOfView();

    void SetSettingsDisplay();
    void SetUpCarousels();
    void SetUpCarousel(UISelectionOption& carousel, std::vector<std::string> entries, int selected, Apply apply,
                       OnManualChange onManualChange);
    void SetUpSwitch(Ref<UISelectionSwitch> control, bool on, Apply apply, OnManualChange onManualChange);
    Callback<int, bool> Handler(Apply apply, OnManualChange onManualChange);
    void ApplyFirstRunValues();
    void SetAllSetting(int graphicQuality);
    void SetCustomSetting();
    void SetRenderScaleCustom(float value);
    void ChangeBGMVol(bool isAdd);
    void ChangeSFXVol(bool isAdd);
    void ChangeSens(bool isAdd);
    void ChangeRenderScale(bool isAdd);
    void ChangeFov(bool isAdd);
    void ChangeLanguage();
    void OnScreenClosed();

    float lodHighMobile = 1.5f;    // times the plain detail distance, as are the next two
    float lodMedMobile = 1;        // times the plain detail distance
    float lodLowMobile = 0.7f;     // times the plain detail distance
    float bgmDefault = 0.5f;       // 0 to 1 on its slider, as are the next two
    float sfxDefault = 0.5f;       // 0 to 1 on its slider
    float sensitiyDefault = 0.5f;  // 0 to 1 on its slider
    Ref<SceneObject> mainMenuVolume;
    std::string mainMenuScene;

    Ref<SceneObject> screen;
    std::vector<Ref<AnimationOpenClose>> anims;     // the first is the panel's own
    std::vector<Ref<SceneObject>> _objectDeactive;  // hidden while the screen is open in a game scene
    std::vector<Ref<SceneObject>> selectionPanels;
    std::vector<Ref<UITabButton>> selectionButton;
    Ref<LanguageSelectionScreen> languageScreen;
    Ref<SceneObject> langWipNotif;
    Ref<SceneObject> fpsLimitPanel;
    Ref<SceneObject> customizeControlBtn;

    Ref<Slider> bgmSlider, sfxSlider, sensSlider, renderScaleSlider, fovSlider;
    // The steps of the sliders' minus and plus buttons.
    float bgmBtnChange = 0.5f;          // in its slider's units
    float sfxBtnChange = 0.5f;          // in its slider's units
    float sensBtnChange = 0.5f;         // in its slider's units
    float renderScaleBtnChange = 0.5f;  // in its slider's units
    float fovBtnChange = 1;             // degrees
    Ref<UISelectionOption> graphicQualityOption, textureQualityOption, fpsLimitOption, shadowOption;
    Ref<UISelectionOption> viewDistanceOption, lodOption, windowedOption;
    Ref<UISelectionSwitch> antialiasingMobileSwitch, lightingSwitch, effectSwitch, npcComplexitySwitch;
    Ref<UISelectionSwitch> invertYLookSwitch, headBobSwitch, peacefulModeSwitch;
};

}  // namespace pundo
