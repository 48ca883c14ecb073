/*
 * Runs the visible side of the settings: it fills the controls from OfflineDataManager, wires them
 * to the setters and opens, closes and saves the screen. A change made through a wired control
 * passes through Handler, which may first turn the quality preset to custom and then calls the
 * setter. A preset travels the other way, from SetGraphicsQuality through SetAllSetting into the
 * controls. Because some controls report while they are being set up, the order of the set-up
 * steps matters.
 */
#include "engine/data/Json.h"
#include "engine/services/Services.h"
#include "engine/ui/widgets/Slider.h"
#include "game/framework/GameManager.h"
#include "game/framework/localisation/Localize.h"
#include "game/save/LocalSave.h"
#include "game/save/OfflineDataManager.h"
#include "game/save/SaveFailureNotice.h"
#include "game/save/controls/ControlSetupMenu.h"
#include "game/save/settings/LanguageSelectionScreen.h"
#include "game/save/settings/SettingsScript.h"
#include "game/ui/GameUIScreensManager.h"
#include "game/ui/animation/AnimationOpenClose.h"
#include "game/ui/widgets/UISelectionOption.h"
#include "game/ui/widgets/UISelectionSwitch.h"
#include "game/ui/widgets/UITabButton.h"

namespace pundo {

namespace {

// Its presence is what counts: SetSettingsDisplay asks whether the key exists and does not look at
// the value.
constexpr std::string_view kFirstRunMarker = "SettingData";

// Moves the slider through SetValue, not SetValueSilently, so the step is not hidden from the
// slider's listeners. With a value of 0.5 and a step of 0.1, isAdd gives 0.6 and otherwise 0.4.
void StepSlider(Slider& slider, float step, bool isAdd) {
    slider.SetValue(slider.Value() + (isAdd ? step : -step));
}

// Accepts a null screen, and leaves one that is already inactive alone so that its closing steps
// don't run again.
void CloseIfOpen(Ref<IUIScreen> screen) {
    if (screen && screen->sceneObject()->IsActiveSelf()) screen->CloseMenu();
}

}  // namespace

// Fields marked Required are mostly used without a null check. Optional widgets such as fovSlider,
// langWipNotif, windowedOption and fpsLimitPanel are tested before use, and new code must do the
// same.
void SettingsScript::Describe(Type<SettingsScript>& type) {
    type.Field("screen", &SettingsScript::screen).Required();
    type.Field("anims", &SettingsScript::anims).Required();
    type.Field("languageScreen", &SettingsScript::languageScreen).Required();
    type.Field("customizeControlBtn", &SettingsScript::customizeControlBtn).Required();
    type.Field("bgmSlider", &SettingsScript::bgmSlider).Required();
    type.Field("sfxSlider", &SettingsScript::sfxSlider).Required();
    type.Field("sensSlider", &SettingsScript::sensSlider).Required();
    type.Field("renderScaleSlider", &SettingsScript::renderScaleSlider).Required();
    type.Field("graphicQualityOption", &SettingsScript::graphicQualityOption).Required();
    type.Field("textureQualityOption", &SettingsScript::textureQualityOption).Required();
    type.Field("fpsLimitOption", &SettingsScript::fpsLimitOption).Required();
    type.Field("shadowOption", &SettingsScript::shadowOption).Required();
    type.Field("viewDistanceOption", &SettingsScript::viewDistanceOption).Required();
    type.Field("lodOption", &SettingsScript::lodOption).Required();
    type.Field("antialiasingMobileSwitch", &SettingsScript::antialiasingMobileSwitch).Required();
    type.Field("lightingSwitch", &SettingsScript::lightingSwitch).Required();
    type.Field("effectSwitch", &SettingsScript::effectSwitch).Required();
    type.Field("npcComplexitySwitch", &SettingsScript::npcComplexitySwitch).Required();
    type.Field("peacefulModeSwitch", &SettingsScript::peacefulModeSwitch).Required();
    type.Field("camFarClipHighMobile", &SettingsScript::camFarClipHighMobile);
    type.Field("camFarClipLowMobile", &SettingsScript::camFarClipLowMobile);
    type.Field("camFarClipSuperLowMobile", &SettingsScript::camFarClipSuperLowMobile);
    type.Field("lodHighMobile", &SettingsScript::lodHighMobile);
    type.Field("lodMedMobile", &SettingsScript::lodMedMobile);
    type.Field("lodLowMobile", &SettingsScript::lodLowMobile);
    type.Field("bgmDefault", &SettingsScript::bgmDefault);
    type.Field("sfxDefault", &SettingsScript::sfxDefault);
    type.Field("sensitiyDefault", &SettingsScript::sensitiyDefault);
    type.Field("mainMenuVolume", &SettingsScript::mainMenuVolume);
    type.Field("mainMenuScene", &SettingsScript::mainMenuScene);
    type.Field("_objectDeactive", &SettingsScript::_objectDeactive);
    type.Field("selectionPanels", &SettingsScript::selectionPanels);
    type.Field("selectionButton", &SettingsScript::selectionButton);
    type.Field("langWipNotif", &SettingsScript::langWipNotif);
    type.Field("fpsLimitPanel", &SettingsScript::fpsLimitPanel);
    type.Field("fovSlider", &SettingsScript::fovSlider);
    type.Field("bgmBtnChange", &SettingsScript::bgmBtnChange);
    type.Field("sfxBtnChange", &SettingsScript::sfxBtnChange);
    type.Field("sensBtnChange", &SettingsScript::sensBtnChange);
    type.Field("renderScaleBtnChange", &SettingsScript::renderScaleBtnChange);
    type.Field("fovBtnChange", &SettingsScript::fovBtnChange);
    type.Field("windowedOption", &SettingsScript::windowedOption);
    type.Field("invertYLookSwitch", &SettingsScript::invertYLookSwitch);
    type.Field("headBobSwitch", &SettingsScript::headBobSwitch);
    type.Field("OnAntiAliasingChanged", &SettingsScript::OnAntiAliasingChanged);
    type.Field("OnViewDistanceChanged", &SettingsScript::OnViewDistanceChanged);
    type.Field("OnSettingsChanged", &SettingsScript::OnSettingsChanged);
    type.Field("OnLanguageChanged", &SettingsScript::OnLanguageChanged);
    type.Operation("OpenMenu", &SettingsScript::OpenMenu);
    type.Operation("CloseUI", &SettingsScript::CloseUI);
    type.Operation("SelectSettingPanel", &SettingsScript::SelectSettingPanel);
    type.Operation("OnClickSelectLanguage", &SettingsScript::OnClickSelectLanguage);
    type.Operation("OnClickOpenCustomizeControlBtn", &SettingsScript::OnClickOpenCustomizeControlBtn);
    type.Operation("SetBGMVol", &SettingsScript::SetBGMVol);
    type.Operation("SetSFXVol", &SettingsScript::SetSFXVol);
    type.Operation("SetSens", &SettingsScript::SetSens);
    type.Operation("SetRenderScaleCustom", &SettingsScript::SetRenderScaleCustom);
    type.Operation("ChangeBGMVol", &SettingsScript::ChangeBGMVol);
    type.Operation("ChangeSFXVol", &SettingsScript::ChangeSFXVol);
    type.Operation("ChangeSens", &SettingsScript::ChangeSens);
    type.Operation("ChangeRenderScale", &SettingsScript::ChangeRenderScale);
    type.Operation("ChangeFov", &SettingsScript::ChangeFov);
    type.Operation("LanguageOptionChanged", &SettingsScript::LanguageOptionChanged);
    // The operation's name differs from the method's here, so whoever calls it by name needs
    // "SetFovSlider", not "SetFov".
    type.Operation("SetFovSlider", &SettingsScript::SetFov);
}

void SettingsScript::Initialize() {
    SelectSettingPanel(0);
    // The button is hidden in the main menu scene.
    customizeControlBtn->SetActive(Scenes::ActiveName() != mainMenuScene);
}

void SettingsScript::OpenMenu() {
    // Done before the screen is activated, so it appears with the stored values in place.
    SetSettingsDisplay();
    screen->SetActive(true);
    if (GameUIScreensManager::HasInstance()) SetAllActive(_objectDeactive, false);
    AnimationOpenClose::OpenAll(anims);
    // Removing first keeps a single subscription if the menu is opened twice without a close
    // between. Otherwise one language change would rebuild the carousels twice.
    OnLanguageChanged.Remove(this, &SettingsScript::ChangeLanguage);
    OnLanguageChanged.Add(this, &SettingsScript::ChangeLanguage);
}

void SettingsScript::CloseMenu() {
    // Neither of these is ever the current screen, so nothing else would close them.
    CloseIfOpen(languageScreen);
    if (const auto screens = GameUIScreensManager::Existing()) CloseIfOpen(screens->Screen("controlSetupMenu"));

    // Hiding the panel is left to the OnScreenClosed callback. The remaining steps here don't wait
    // for it.
    AnimationOpenClose::CloseAll(anims, {this, &SettingsScript::OnScreenClosed});
    OnLanguageChanged.Remove(this, &SettingsScript::ChangeLanguage);
    OnSettingsChanged.Raise();
    // Comes after OnSettingsChanged, so anything its listeners write to the data synchronously is
    // part of this save.
    OfflineDataManager::Instance()->SaveAllData();
}

// Undoes what OpenMenu did: hides the panel and brings back the objects that were hidden behind
// it.
void SettingsScript::OnScreenClosed() {
    screen->SetActive(false);
    if (GameUIScreensManager::HasInstance()) SetAllActive(_objectDeactive, true);
}

// With no GameManager, as can be the case outside a running game, the screen closes itself
// directly instead of going through IUIScreen.
void SettingsScript::CloseUI() {
    if (GameManager::HasInstance()) {
        IUIScreen::CloseUI();
    } else {
        CloseMenu();
    }
}

// Exactly one panel shows for a valid index; an index outside the list hides them all.
// selectionButton needs an entry for each panel, because both lists are read at the same position.
void SettingsScript::SelectSettingPanel(int index) {
    for (int tab = 0; tab < Count(selectionPanels); ++tab) {
        selectionPanels[tab]->SetActive(tab == index);
        selectionButton.at(tab)->SetSelected(tab == index);
    }
}

void SettingsScript::OnClickSelectLanguage() {
    // Set before opening, because the language screen raises OnLanguageChanged through this
    // reference when it closes. Without it, the carousels here would keep their old labels.
    languageScreen->settingScript = this;
    languageScreen->OpenMenu();
}

void SettingsScript::OnClickOpenCustomizeControlBtn() {
    if (const auto screens = GameUIScreensManager::Existing()) screens->OpenCustomizeControlMenu();
}

// A switch reports its state as it is set up, and so does the quality carousel: showing the settings applies them.
void SettingsScript::SetSettingsDisplay() {
    using enum OnManualChange;
    const auto save = OfflineDataManager::Instance();
    bgmSlider->SetValue(save->bgmVol);
    sfxSlider->SetValue(save->sfxVol);
    sensSlider->SetValue(save->camSensitivity);
    if (langWipNotif) langWipNotif->SetActive(false);

    // The carousels are wired before the quality value is set below, since a preset moves them
    // too.
    SetUpCarousels();
    SetUpSwitch(antialiasingMobileSwitch, save->antiAliasing != 0, &SettingsScript::SetAntialiasing, GoCustom);
    SetUpSwitch(lightingSwitch, save->lighting != 0, &SettingsScript::SetLighting, GoCustom);
    SetUpSwitch(effectSwitch, save->postProcess != 0, &SettingsScript::SetPostProcess, GoCustom);
    SetUpSwitch(npcComplexitySwitch, save->npcComplexity == 1, &SettingsScript::SetNPCComplexity, KeepPreset);
    // Reports to SetGraphicsQuality. A preset then goes on to SetAllSetting, which drives the
    // controls wired above, so this must follow them. With custom stored, the controls keep the
    // values they were just given.
    graphicQualityOption->SetCustomValue(save->graphicQuality);

    // Read after the quality step, which may have stored the preset's own scale: low stores 0.5,
    // the other presets 1. It is set silently so that showing the value can't count as a change by
    // hand and turn the preset to custom.
    renderScaleSlider->SetValueSilently(save->renderscale);
    if (fovSlider) fovSlider->SetValue(save->fov);
    SetUpSwitch(invertYLookSwitch, save->invertYLook, &SettingsScript::SetInvertYLook, KeepPreset);
    SetUpSwitch(headBobSwitch, save->headBob, &SettingsScript::SetHeadBob, KeepPreset);
    SetUpSwitch(peacefulModeSwitch, save->peacefulMode, &SettingsScript::SetPeacefulMode, KeepPreset);
    // Hides the parent, so everything else under it disappears along with the carousel.
    if (windowedOption) windowedOption->Object()->Parent()->SetActive(false);

    // Last, because the first-run defaults must replace the values just shown, and the controls
    // have to be wired by then.
    if (!Services::PlainPreferences().Has(kFirstRunMarker)) ApplyFirstRunValues();
}

// Shared by opening and by a language change. The labels are fixed text once localised, so new
// ones mean building the carousels again. In each carousel the position of an entry is the number
// that the setter stores.
void SettingsScript::SetUpCarousels() {
    using enum OnManualChange;
    const auto save = OfflineDataManager::Instance();
    const std::string low = Localize("quality_low");
    const std::string medium = Localize("quality_medium");
    const std::string high = Localize("quality_high");

    // KeepPreset because this carousel is the preset: GoCustom would switch to custom just as the
    // player picks low, medium or high.
    SetUpCarousel(*graphicQualityOption, {low, medium, high, Localize("quality_custom")}, save->graphicQuality,
                  &SettingsScript::SetGraphicsQuality, KeepPreset);
    SetUpCarousel(*textureQualityOption, {low, high}, save->textureQuality, &SettingsScript::SetTextureQuality,
                  GoCustom);
    // The entries must stay in step with kFrameRates, which SetFPSLimit reads by position: entry 1
    // is "60" and gives 60, entry 3 has no limit and gives -1.
    SetUpCarousel(*fpsLimitOption, {"30", "60", "120", Localize("no_limit_fps")}, save->fpsLimit,
                  &SettingsScript::SetFPSLimit, KeepPreset);
    // The extra first entry moves the levels up by one: disabled is 0, low 1, medium 2 and high 3.
    // SetAllSetting allows for that shift.
    SetUpCarousel(*shadowOption, {Localize("quality_disable"), low, medium, high}, save->shadow,
                  &SettingsScript::SetShadowQuality, GoCustom);
    SetUpCarousel(*viewDistanceOption, {low, medium, high}, save->viewDistance, &SettingsScript::SetViewDistance,
                  GoCustom);
    SetUpCarousel(*lodOption, {low, medium, high}, save->lod, &SettingsScript::SetLod, GoCustom);
    // Leaves the function when the option is absent, so a carousel added below this line would be
    // skipped as well.
    if (!windowedOption) return;
    // The list has three entries, so a stored 3 or more shows the first one. The stored number
    // itself is not changed here.
    SetUpCarousel(*windowedOption, {Localize("full_screen"), Localize("borderless_windowed"), Localize("windowed")},
                  save->fullScreen < 3 ? save->fullScreen : 0, &SettingsScript::WindowedOptionChanged, KeepPreset);
}

// The new handler is added after Setup, so it is not called for the initial selection, unlike in
// SetUpSwitch. RemoveAll keeps handlers from piling up, as this runs on every opening and language
// change. It also drops listeners that other code has added to the carousel.
void SettingsScript::SetUpCarousel(UISelectionOption& carousel, std::vector<std::string> entries, int selected,
                                   Apply apply, OnManualChange onManualChange) {
    carousel.Setup(std::move(entries), selected);
    carousel.OnValueChanged.RemoveAll();
    carousel.OnValueChanged.Add(Handler(apply, onManualChange));
}

// The handler goes on before Setup, so the state that Setup reports reaches the setter and the
// stored value takes effect. Swapping the two would show the switch without applying it. A missing
// control is skipped, and its setter is not called from here.
void SettingsScript::SetUpSwitch(Ref<UISelectionSwitch> control, bool on, Apply apply, OnManualChange onManualChange) {
    if (!control) return;
    control->OnValueChanged.RemoveAll();
    control->OnValueChanged.Add(this, Handler(apply, onManualChange));
    control->Setup(on);
}

Callback<int, bool> SettingsScript::Handler(Apply apply, OnManualChange onManualChange) {
    return {this, [this, apply, onManualChange](int value, bool byPlayer) {
                // Custom must come first, because it applies the last preset's far clip and
                // anti-aliasing again. If the preset was high (2) and the player picks view
                // distance low (0), the far clip is first set for 2 and then for 0. In the other
                // order the player's choice would be overwritten. Changes made by code have
                // byPlayer false and leave the preset alone.
                if (byPlayer && onManualChange == OnManualChange::GoCustom) SetCustomSetting();
                (this->*apply)(value);
            }};
}

void SettingsScript::ApplyFirstRunValues() {
    // The setters store the defaults directly, so the values don't depend on a slider reporting
    // its change.
    SetBGMVol(bgmDefault);
    SetSFXVol(sfxDefault);
    SetSens(sensitiyDefault);
    bgmSlider->SetValue(bgmDefault);
    sfxSlider->SetValue(sfxDefault);
    sensSlider->SetValue(sensitiyDefault);
    // Entry 0 is the low preset.
    graphicQualityOption->ResetData(0);

    // The first save is far off, and a restart before it would find the marker but not these values.
    const PlayerData_Storage_Global& settings = *OfflineDataManager::Instance();
    // Written before the marker below: if the game stops between the two, the next start finds no
    // marker and applies the defaults again. A second copy of the game leaves this write out.
    if (!Services::IsSecondCopy()) SaveDataLocally({{GetPlayerPrefsKeyGlobal(), ToJson(settings)}});

    Preferences& preferences = Services::PlainPreferences();
    preferences.Set(kFirstRunMarker, 1);
    const ServiceResult stored = preferences.Flush();
    if (!stored) Log::Warning("The settings were not marked: {}", stored.error);
    // Receives successes as well as failures, while the log line above is for failures alone.
    NoteSaveResult(stored, SaveStore::Preferences);
}

// Puts the controls at a preset's values. SetGraphicsQuality calls it for presets and not for
// custom, which has no values of its own. The controls report these changes as made by code, so
// the preset does not turn to custom.
void SettingsScript::SetAllSetting(int graphicQuality) {
    const bool high = graphicQuality == 2;
    textureQualityOption->SetCustomValue(graphicQuality);
    viewDistanceOption->SetCustomValue(graphicQuality);
    lodOption->SetCustomValue(graphicQuality);
    // SetGraphicsQuality has stored the preset's scale just before, so this shows the new one.
    renderScaleSlider->SetValueSilently(OfflineDataManager::Instance()->renderscale);
    lightingSwitch->Setup(high);
    antialiasingMobileSwitch->Setup(high);
    // Steps over the carousel's "disabled" entry and its low level: preset 0 gives 0 (disabled), 1
    // gives 2 (medium) and 2 gives 3 (high).
    shadowOption->SetCustomValue(graphicQuality == 0 ? 0 : graphicQuality + 1);
    effectSwitch->Setup(high);
}

// Going custom applies the last preset again, which must not undo what the player has changed by hand since.
void SettingsScript::SetCustomSetting() {
    if (graphicQualityOption->Selected() != kCustomQuality) graphicQualityOption->SetCustomValue(kCustomQuality);
}

// For a scale chosen by hand. Presets call SetRenderScale directly, because a pass through here
// would turn them to custom at once.
void SettingsScript::SetRenderScaleCustom(float value) {
    SetCustomSetting();
    SetRenderScale(value);
}

void SettingsScript::ChangeBGMVol(bool isAdd) {
    StepSlider(*bgmSlider, bgmBtnChange, isAdd);
}

void SettingsScript::ChangeSFXVol(bool isAdd) {
    StepSlider(*sfxSlider, sfxBtnChange, isAdd);
}

void SettingsScript::ChangeSens(bool isAdd) {
    StepSlider(*sensSlider, sensBtnChange, isAdd);
}

void SettingsScript::ChangeRenderScale(bool isAdd) {
    StepSlider(*renderScaleSlider, renderScaleBtnChange, isAdd);
    // Has no effect if stepping the slider has already led to custom.
    SetCustomSetting();
}

void SettingsScript::ChangeFov(bool isAdd) {
    if (fovSlider) StepSlider(*fovSlider, fovBtnChange, isAdd);
}

// Subscribed from OpenMenu to CloseMenu, so a closed screen isn't rebuilt; its next opening
// localises the labels anyway. The selections come back from the stored values.
void SettingsScript::ChangeLanguage() {
    if (langWipNotif) langWipNotif->SetActive(false);
    SetUpCarousels();
}

}  // namespace pundo
