#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/framework/Singleton.h"
#include "game/ui/IUIScreen.h"
#include "game/ui/ScreenOpening.h"

namespace pundo {

class Rect;

// What the screens ask of the PC's desktop, answered beside it (devices/pc/PcOpScreen.cpp): whether it is on, and
// which app it shows in front.
struct PcDesktopAnswers {
    bool (*isOn)() = nullptr;
    void (*openApp)(Ref<IUIScreen> app) = nullptr;
};

// What the screens ask of the player, answered beside the player's component (player/PlayerScript.cpp). While there
// is no player, a call does nothing and a question answers false.
struct ScreensPlayerAnswers {
    bool (*hasPutTheHudAway)() = nullptr;
    // The view goes to a screen's camera and the hands go down, or the other way round.
    void (*enterCameraRig)() = nullptr;
    void (*leaveCameraRig)() = nullptr;
    void (*setCameraRigBlendBack)(float seconds) = nullptr;
    void (*clearTriggers)() = nullptr;
};

// Owns the game scene's full screens, of which one is current at a time; the HUD beside them is the GameHud's. It finds
// a screen by the id of its ScreenOpening, which also says how the screen opens:
// Screen<QuestJournal>("questLogScreen").
class GameUIScreensManager : public SingletonSceneSpecific<GameUIScreensManager> {
public:
    static void Describe(Type<GameUIScreensManager>& type);

    // What may be done to a screen that is about to open, once nothing refuses it.
    struct OpenOptions {
        Ref<SceneObject> cameraRig;  // in place of the screen's own
        std::function<void()> prepare;
    };
    // The one way to open a screen: as its ScreenOpening says. False when something refuses it.
    bool Open(ScreenOpening& screen, const OpenOptions& options = {});
    bool Open(std::string_view id, const OpenOptions& options = {});
    // The screen of that id, or none: Screen<SettingsScript>("settingsScreen").
    Ref<IUIScreen> Screen(std::string_view id);
    template <class T>
    Ref<T> Screen(std::string_view id) {
        return Screen(id).As<T>();
    }
    Ref<ScreenOpening> OpeningOf(std::string_view id);
    bool IsCurrent(std::string_view id) const;
    // The id of the current screen; empty when none is open, or it has no ScreenOpening.
    std::string CurrentId() const;
    // Makes known a screen that was built dormant after the scene's load. The last of an id wins.
    void Register(Ref<ScreenOpening> screen);
    // For static initialisers beside the PC's desktop and the player.
    static bool AnswerPcDesktop(PcDesktopAnswers answers);
    static bool AnswerPlayer(ScreensPlayerAnswers answers);

    // Replaces the current screen without closing it. False when the tutorial forbids the screen, or there is none.
    bool OpenScreen(Ref<IUIScreen> openedScreen, bool isPauseGame, Ref<SceneObject> cameraRig = {},
                    CameraRigUITweenDurEnum cameraRigTweenDur = CameraRigUITweenDurEnum::Tween0_25s);
    void CloseCurrOpenedScreen();
    Ref<IUIScreen> CurrOpenScreen() const { return _currOpenScreen; }
    bool IsScreenOpen() const { return static_cast<bool>(_currOpenScreen); }
    bool IsPausedByScreen() const { return IsScreenOpen() && currScreenPauses; }
    bool IsInventoryOpen() const { return IsCurrent("inventoryScreen"); }

    // The screens that the game and its data open by name, each through Open with the screen's id.
    void OpenPauseScreen();
    void OpenSettingsScreen() { Open("settingsScreen"); }
    void OpenPhotoMode() { Open("photoModeScreen"); }
    void OpenTutorialCollectionScreen();
    void OpenPermanentPopupPanelScreen() {
        if (!ScreenOpening::Holds(ScreenRefusal::PhoneOpen)) Open("permanentPopupPanelScreen");
    }
    void OpenPermanentPopupPanelScreenThroughSmartphone() {
        if (ScreenOpening::Holds(ScreenRefusal::PhoneOpen)) Open("permanentPopupPanelScreen");
    }
    void OpenToolsWheelScreen() { Open("toolsWheelScreen"); }
    void OpenTeleporterToolScreen() { Open("teleporterToolScreen"); }
    void OpenNewspaperScreen() { Open("newspaperScreen"); }
    void OpenCalendarScreen() { Open("calendarScreen"); }
    void OpenMenuPundoScreen() { Open("pundoMenuScreen"); }
    void OpenDailyReportScreen() { Open("dailyReportScreen"); }
    void OpenMilestoneBoardScreen() { Open("milestoneBoardScreen"); }
    void OpenBoostCustScreen() { Open("boostCustScreen"); }
    void OpenAtmScreen() { Open("atmScreen"); }
    void OpenWardrobeScreen() { Open("uiWardrobe"); }
    void OpenUICustomize() { Open("uiCustomize"); }
    void OpenPcOpScreen(Ref<SceneObject> cameraRig) { Open("pcOpScreen", {.cameraRig = cameraRig}); }
    // The editor opens over the settings and does not become the current screen.
    void OpenCustomizeControlMenu();

    Event<> OnPaused;
    Event<> OnUnpaused;  // on every full close, also of a screen that did not pause

    Ref<Rect> UIGameCanvasRect;  // where the screens lie

private:
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnGameInitialized();
    // The usual way to open a screen: not over another one, and with its sound.
    bool IsRefusedByWhatIsOpen(ScreenOver over) const;
    bool OpenOnPc(ScreenOpening& app);
    bool OpenOnPhone(ScreenOpening& app);
    void FindScreens();
    bool IsForbiddenByTutorial(const ScreenOpening* screen) const;
    Routine ActivateUIWorldCam(Ref<SceneObject> cameraRig, CameraRigUITweenDurEnum tweenDur);
    void BlendBackFromCameraRig(bool clearsTriggers);
    void LeaveUiMode(bool clearsTriggers);

    Ref<IUIScreen> _currOpenScreen;
    Ref<ScreenOpening> currOpening;                // of the current screen, where it has one
    std::vector<Ref<ScreenOpening>> foundScreens;  // in the scenes' trees, looked for again after each load
    std::vector<Ref<ScreenOpening>> registeredScreens;
    int foundOnFrame = -1;  // frame number of the last search, -1 before any
    bool currScreenPauses = false;
    int closedOnFrame = -1;  // frame number of the last close, -1 before any
    Ref<SceneObject> currOpenScreenCameraRig;
    CameraRigUITweenDurEnum currCameraRigTweenEnum = CameraRigUITweenDurEnum::Tween0_25s;
};

}  // namespace pundo
