/*
 * Applies each setting to the running game and stores it in OfflineDataManager. LoadSetting
 * replays the stored values when a saved game is loaded, while the controls call the same setters
 * one at a time. A quality preset sets several of them together and also moves the controls. Since
 * the setters write to the shared data as they go, a save needs no extra collecting of their
 * values.
 */
#include "game/save/settings/SettingsScript.h"

#include <array>

#include "engine/render/Graphics.h"
#include "engine/render/Light.h"
#include "game/framework/GameManager.h"
#include "game/framework/ThePlayer.h"
#include "game/framework/input/RebindSaveLoad.h"
#include "game/save/OfflineDataManager.h"
#include "game/save/SavedSection.h"
#include "game/ui/GameUIScreensManager.h"

namespace pundo {

namespace {

// Kept in the saved string list, so it belongs to the saved data and not to the preferences that
// hold the first-run marker.
constexpr const char* kFieldOfViewMarker = "has-set-fov";
constexpr float kFieldOfViewTimesAspect = 115.55556f;  // 65 degrees at 16:9
// -1 stands for no limit, the last entry of the frame rate carousel.
constexpr std::array kFrameRates = {30, 60, 120, -1};

GraphicsSettings& Drawing() {
    return World<Graphics>().settings;
}

std::vector<Ref<Camera>> PlayerCameras() {
    return ThePlayer::Cameras();
}

// Given once, beside the town's events.
SettingsScript::PeacefulModeSetter& PeacefulModeAnswer() {
    // A function-local static is ready at its first use, so the setter can be given while other
    // globals are still being initialised.
    static SettingsScript::PeacefulModeSetter answer = nullptr;
    return answer;
}

}  // namespace

// Returns true so that a call can initialise a global constant and so run at start-up.
bool SettingsScript::AnswerPeacefulMode(PeacefulModeSetter enable) {
    PeacefulModeAnswer() = enable;
    return true;
}

void SettingsScript::LoadSetting() {
    // Wires and shows the controls first. Most carousels don't report their initial entry, so the
    // direct calls below are what apply settings such as the frame rate.
    SetSettingsDisplay();

    const auto save = OfflineDataManager::Instance();
    SetSens(save->camSensitivity);
    SetTextureQuality(save->textureQuality);
    SetAntialiasing(save->antiAliasing);
    SetShadowQuality(save->shadow);
    SetLighting(save->lighting);
    SetFPSLimit(save->fpsLimit);
    SetVSync(save->vsync);
    SetPostProcess(save->postProcess);
    SetRenderScale(save->renderscale);
    SetViewDistance(save->viewDistance);
    SetLod(save->lod);
    SetGraphicsQuality(save->graphicQuality);

    // Without the marker, the stored field of view was never fitted to this screen, so one is
    // worked out from its shape.
    if (Contains(save->genericSavedStringList, kFieldOfViewMarker)) {
        SetFov(save->fov);
    } else {
        ApplyFirstFieldOfView();
    }
    SetInvertYLook(save->invertYLook);
    SetHeadBob(save->headBob);
    SetPeacefulMode(save->peacefulMode);
}

void SettingsScript::ApplyFirstFieldOfView() {
    const auto camera = Camera::Main();
    const Vec2 pixels = camera ? camera->PixelSize() : Vec2(World<Graphics>().ScreenSize());
    // A wider picture gets a smaller angle: 16:9 gives 65 degrees, while 4:3 gives 115.56 / 1.333,
    // about 86.7.
    SetFov(kFieldOfViewTimesAspect / (pixels.x / pixels.y));
    OfflineDataManager::Instance()->genericSavedStringList.push_back(kFieldOfViewMarker);
}

// Custom quality applies the last preset's far clip and anti-aliasing again, and leaves every control as it is.
void SettingsScript::SetGraphicsQuality(int graphicSettings) {
    const auto save = OfflineDataManager::Instance();
    const bool isCustom = graphicSettings == kCustomQuality;
    save->graphicQuality = graphicSettings;
    // Remembers the last real preset, as custom has no far clip or anti-aliasing of its own to
    // look up.
    if (!isCustom) save->appliedGraphicQuality = graphicSettings;

    Drawing().fog = false;
    SetFarClip(save->appliedGraphicQuality);
    if (!PlayerCameras().empty()) {
        SetAntiAliasingAllCams(save->appliedGraphicQuality == 2 ? AntiAliasing::Fast : AntiAliasing::None);
    }
    if (isCustom) {
        Drawing().renderScale = save->renderscale;
    } else {
        // Must come before SetAllSetting, which reads the stored scale back for the slider.
        SetRenderScale(graphicSettings == 0 ? 0.5f : 1);
        SetAllSetting(graphicSettings);
    }
    OnViewDistanceChanged.Raise();
    OnAntiAliasingChanged.Raise();
}

void SettingsScript::SetBGMVol(float value) {
    OfflineDataManager::Instance()->SetBGMVol(value);
}

void SettingsScript::SetSFXVol(float value) {
    OfflineDataManager::Instance()->SetSFXVol(value);
}

void SettingsScript::SetRenderScale(float value) {
    OfflineDataManager::Instance()->renderscale = value;
    Drawing().renderScale = value;
}

void SettingsScript::SetTextureQuality(int value) {
    if (value > 3) return;
    OfflineDataManager::Instance()->textureQuality = value;
    Drawing().halfTextures = value != 1;
}

void SettingsScript::SetAntialiasing(int value) {
    OfflineDataManager::Instance()->antiAliasing = value;
    SetAntiAliasingAllCams(value != 0 ? AntiAliasing::Fast : AntiAliasing::None);
    OnAntiAliasingChanged.Raise();
}

// Without a GameManager, as in the main menu, the main camera is the one camera to change. Null
// entries are skipped.
void SettingsScript::SetAntiAliasingAllCams(AntiAliasing mode) {
    const auto game = GameManager::Existing();
    for (const Ref<Camera>& camera : game ? game->cameras : std::vector{Camera::Main()}) {
        if (camera) camera->antiAliasing = mode;
    }
}

void SettingsScript::SetLighting(int value) {
    if (const auto game = GameManager::Existing()) {
        for (const Ref<Light>& light : game->lights) {
            // Directional lights stay on even at 0, so the scene keeps its main light.
            if (light) light->SetEnabled(value > 0 || light->kind == LightKind::Directional);
        }
    }
    OfflineDataManager::Instance()->lighting = value;
}

void SettingsScript::SetPostProcess(int value) {
    const auto game = GameManager::Existing();
    // The main menu has its own volume, used when there is no GameManager.
    if (const auto volume = game ? game->postProcessVolume : mainMenuVolume) volume->SetActive(value > 0);
    OfflineDataManager::Instance()->postProcess = value;
}

// The level is only remembered: no light casts shadows at any level.
void SettingsScript::SetShadowQuality(int value) {
    OfflineDataManager::Instance()->shadow = value;
}

void SettingsScript::SetViewDistance(int value) {
    OfflineDataManager::Instance()->viewDistance = value;
    SetFarClip(value);
    OnViewDistanceChanged.Raise();
}

// Stores nothing, so a preset can use it without touching the saved view distance. The field names
// sit one step below the carousel's labels: 0 (low) takes the super low distance, 1 (medium) the
// low one and 2 the high one. Other values change nothing.
void SettingsScript::SetFarClip(int viewDistance) {
    const std::array distances = {camFarClipSuperLowMobile, camFarClipLowMobile, camFarClipHighMobile};
    if (!HasIndex(distances, viewDistance)) return;
    for (const Ref<Camera>& camera : PlayerCameras()) camera->farClip = distances.at(viewDistance);
}

void SettingsScript::SetLod(int value) {
    OfflineDataManager::Instance()->lod = value;
    const std::array biases = {lodLowMobile, lodMedMobile, lodHighMobile};
    // A level outside the three is stored, but the current bias stays.
    if (HasIndex(biases, value)) Drawing().lodBias = biases.at(value);
}

void SettingsScript::SetFPSLimit(int value) {
    OfflineDataManager::Instance()->fpsLimit = value;
    if (HasIndex(kFrameRates, value)) Drawing().targetFrameRate = kFrameRates.at(value);
}

void SettingsScript::SetVSync(int value) {
    OfflineDataManager::Instance()->vsync = value;
    Drawing().verticalSync = value != 0;
    if (fpsLimitPanel) fpsLimitPanel->SetActive(true);
}

void SettingsScript::WindowedOptionChanged(int selected) {
    const std::array fullScreenModes = {WindowMode::ExclusiveFullScreen, WindowMode::FullScreenWindow};
    OfflineDataManager::Instance()->fullScreen = selected;
    // The list has two modes, so 2 and whatever else lies outside it give a window.
    Drawing().windowMode = HasIndex(fullScreenModes, selected) ? fullScreenModes.at(selected) : WindowMode::Windowed;
}

void SettingsScript::SetFov(float value) {
    OfflineDataManager::Instance()->fov = value;
    ThePlayer::SetFieldOfView(value);
}

void SettingsScript::SetSens(float value) {
    OfflineDataManager::Instance()->camSensitivity = value;
    ThePlayer::SetLookSensitivity(value);
}

void SettingsScript::SetInvertYLook(int value) {
    ThePlayer::SetInvertedLook(value != 0);
    OfflineDataManager::Instance()->invertYLook = value == 1;
}

void SettingsScript::SetHeadBob(int value) {
    OfflineDataManager::Instance()->headBob = value == 1;
}

void SettingsScript::SetPeacefulMode(int value) {
    // The setter may not have been given yet; the choice is stored either way.
    if (PeacefulModeAnswer()) PeacefulModeAnswer()(value == 1);
    OfflineDataManager::Instance()->peacefulMode = value == 1;
}

void SettingsScript::SetNPCComplexity(int value) {
    OfflineDataManager::Instance()->npcComplexity = value;
    OnNPCComplexityChanged.Raise(value);
}

void SettingsScript::LanguageOptionChanged(int selected) {
    const auto language = static_cast<Language>(selected);
    OfflineDataManager::Instance()->SetLanguageUsed(language);
    // Raised before the notice is set, because ChangeLanguage hides that notice while the screen
    // is open. In the other order it would vanish at once.
    OnLanguageChanged.Raise(language);
    if (langWipNotif) langWipNotif->SetActive(language != Language::English && language != Language::Indonesia);
}

namespace {

// Its part of the saved game (save/SavedSection.h).
[[maybe_unused]] const bool savedSection = SavedSections::Add({
    .place = "settings",
    .load =
        [](OfflineDataManager&) {
            // Where there is no settings screen, loading applies nothing.
            const auto screens = GameUIScreensManager::Existing();
            if (const auto settings = screens ? screens->Screen<SettingsScript>("settingsScreen") : nullptr)
                settings->LoadSetting();
        },
    .gather =
        [](OfflineDataManager&) {
            // Key bindings are the part that must be gathered at save time.
            if (SettingsScript::HasInstance()) RebindSaveLoad::Instance()->OnSaveBindings();
        },
});

}  // namespace

}  // namespace pundo
