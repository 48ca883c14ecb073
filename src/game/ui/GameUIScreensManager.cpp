#include "game/ui/GameUIScreensManager.h"

#include "engine/scene/Scenes.h"
#include "engine/ui/Rect.h"
#include "game/framework/GameInputManager.h"
#include "game/framework/GameManager.h"
#include "game/framework/ThePlayer.h"
#include "game/framework/audio/AudioManager.h"
#include "game/framework/input/InputManager.h"
#include "game/save/controls/ControlSetupMenu.h"
#include "game/save/settings/SettingsScript.h"
#include "game/ui/OpenClosePopUp.h"
#include "game/ui/ScreenHolds.h"
#include "game/ui/notices/Notices.h"
#include "game/ui/notices/PopupTextManager.h"
#include "game/ui/notices/TopPopupNotifier.h"

namespace pundo {
namespace {

// The stack's own hold of the pause, for a screen that pauses.
constexpr const char* kScreensSource = "screens";

// The camera director picks the blend into a camera by the name of its object.
struct RigBlend {
    const char* objectName;
    float secondsBack;
};

// By CameraRigUITweenDurEnum.
constexpr std::array<RigBlend, 6> kRigBlends{{{"Cam Cutscene Tween 0.25s", 0.25f},
                                              {"Cam Cutscene Tween 0.5s", 0.5f},
                                              {"Cam Cutscene Tween 0.75s", 0.75f},
                                              {"Cam Cutscene Tween 1s", 1},
                                              {"Cam Cutscene Tween 0.3s", 0.3f},
                                              {"Cam Cutscene Cut", 0}}};

const RigBlend& BlendOf(CameraRigUITweenDurEnum blend) {
    return kRigBlends.at(static_cast<int>(blend));
}

PcDesktopAnswers pcDesktop;
ScreensPlayerAnswers player;

template <class... Args>
void AskThePlayer(void (*call)(Args...), Args... args) {
    if (call) call(args...);
}

}  // namespace

void GameUIScreensManager::Describe(Type<GameUIScreensManager>& type) {
    using Self = GameUIScreensManager;
    type.Field("OnPaused", &Self::OnPaused);
    type.Field("OnUnpaused", &Self::OnUnpaused);

    type.Operation("Open", [](Self& self, const std::string& id) { self.Open(id); });
    type.Operation("CloseCurrOpenedScreen", &Self::CloseCurrOpenedScreen);
    type.Operation("OpenPauseScreen", &Self::OpenPauseScreen);
    type.Operation("OpenSettingsScreen", &Self::OpenSettingsScreen);
    type.Operation("OpenPhotoMode", &Self::OpenPhotoMode);
    type.Operation("OpenTutorialCollectionScreen", &Self::OpenTutorialCollectionScreen);
    type.Operation("OpenPermanentPopupPanelScreen", &Self::OpenPermanentPopupPanelScreen);
    type.Operation("OpenPermanentPopupPanelScreenThroughSmartphone",
                   &Self::OpenPermanentPopupPanelScreenThroughSmartphone);
    type.Operation("OpenToolsWheelScreen", &Self::OpenToolsWheelScreen);
    type.Operation("OpenWardrobeScreen", &Self::OpenWardrobeScreen);
    type.Operation("OpenUICustomize", &Self::OpenUICustomize);
    type.Operation("OpenCustomizeControlMenu", &Self::OpenCustomizeControlMenu);
    type.Field("UIGameCanvasRect", &Self::UIGameCanvasRect);
}

void GameUIScreensManager::OnFirstFrame() {
    GameManager::WaitUntilInitialize({this, &GameUIScreensManager::OnGameInitialized});
}

// The pause key presses the HUD's pause button, which is gone while the player has put the HUD away.
void GameUIScreensManager::OnFrame() {
    const auto input = InputManager::Existing();
    const bool hudAway = player.hasPutTheHudAway && player.hasPutTheHudAway();
    if (!ThePlayer::Exists() || hudAway || !input || !input->menuInputAction->Pressed()) return;
    // At the till the key leaves the till; and a key that has just closed a screen does not open the pause.
    if (!ScreenOpening::Holds(ScreenRefusal::AtCashier) && closedOnFrame != Time::Frame()) OpenPauseScreen();
}

void GameUIScreensManager::OnGameInitialized() {
    if (const auto settings = Screen<SettingsScript>("settingsScreen")) settings->Initialize();
}

Ref<ScreenOpening> GameUIScreensManager::OpeningOf(std::string_view id) {
    const auto find = [&]() -> Ref<ScreenOpening> {
        for (auto screen = registeredScreens.rbegin(); screen != registeredScreens.rend(); ++screen) {
            if (*screen && (*screen)->id == id) return *screen;
        }
        for (const Ref<ScreenOpening>& screen : foundScreens) {
            if (screen && screen->id == id) return screen;
        }
        return {};
    };
    if (const auto found = find()) return found;
    // A screen built or loaded since the last look is found by looking again, at most once a frame.
    if (foundOnFrame == Time::Frame()) return {};
    foundOnFrame = Time::Frame();
    foundScreens = Scenes::FindAll<ScreenOpening>(Search::WithInactive);
    return find();
}

Ref<IUIScreen> GameUIScreensManager::Screen(std::string_view id) {
    const auto opening = OpeningOf(id);
    return opening ? opening->Screen() : nullptr;
}

bool GameUIScreensManager::IsCurrent(std::string_view id) const {
    return IsScreenOpen() && currOpening && currOpening->id == id;
}

std::string GameUIScreensManager::CurrentId() const {
    return IsScreenOpen() && currOpening ? currOpening->id : "";
}

void GameUIScreensManager::Register(Ref<ScreenOpening> screen) {
    registeredScreens.push_back(screen);
}

bool GameUIScreensManager::Open(std::string_view id, const OpenOptions& options) {
    const auto opening = OpeningOf(id);
    return opening && Open(*opening, options);
}

bool GameUIScreensManager::Open(ScreenOpening& screen, const OpenOptions& options) {
    if (screen.host == ScreenHost::Pc) return OpenOnPc(screen);
    if (screen.host == ScreenHost::Phone) return OpenOnPhone(screen);
    if (IsRefusedByWhatIsOpen(screen.over) || screen.IsRefusedNow()) return false;
    if (options.prepare) options.prepare();
    if (!screen.soundAfter) PlaySFX(screen.sound);
    const Ref<SceneObject> rig = options.cameraRig ? options.cameraRig : screen.cameraRig;
    if (!OpenScreen(screen.Screen(), screen.pauses, rig, screen.blend)) return false;
    if (screen.soundAfter) PlaySFX(screen.sound);
    screen.onOpened.Raise();
    return true;
}

bool GameUIScreensManager::IsRefusedByWhatIsOpen(ScreenOver over) const {
    switch (over) {
        case ScreenOver::Nothing: return IsScreenOpen();
        case ScreenOver::PausePanel: return IsScreenOpen() && !IsCurrent("pausePanel");
        case ScreenOver::Any: return false;
        case ScreenOver::PcDesktop: return IsScreenOpen() && !IsCurrent("pcOpScreen");
    }
    return false;
}

bool GameUIScreensManager::AnswerPcDesktop(PcDesktopAnswers answers) {
    pcDesktop = answers;
    return true;
}

bool GameUIScreensManager::AnswerPlayer(ScreensPlayerAnswers answers) {
    player = answers;
    return true;
}

// An app opens on the desktop, which stays the current screen and learns which app is in front.
bool GameUIScreensManager::OpenOnPc(ScreenOpening& app) {
    const Ref<IUIScreen> screen = app.Screen();
    if (!pcDesktop.isOn || !pcDesktop.isOn() || !screen) return false;
    PlaySFX(app.sound);
    screen->OpenMenu();
    pcDesktop.openApp(screen);
    app.onOpened.Raise();
    return true;
}

// An app opens over the phone's home screen, and is no screen of the manager's: the game goes on, and the player's
// controls stay with the phone.
bool GameUIScreensManager::OpenOnPhone(ScreenOpening& app) {
    const Ref<IUIScreen> screen = app.Screen();
    if (!screen || app.IsRefusedNow()) return false;
    PlaySFX(app.sound);
    screen->OpenMenu();
    app.onOpened.Raise();
    return true;
}

bool GameUIScreensManager::OpenScreen(Ref<IUIScreen> openedScreen, bool isPauseGame, Ref<SceneObject> cameraRig,
                                      CameraRigUITweenDurEnum cameraRigTweenDur) {
    if (!openedScreen) return false;
    const Ref<ScreenOpening> opening = openedScreen->sceneObject()->Get<ScreenOpening>();
    if (IsForbiddenByTutorial(opening.Get())) {
        Refuse("finish-tutorial-first", {.bypassStopNotify = true});
        return false;
    }
    // Only the pause panel, and the desktop for its own screens, have screens over them. Any other would be left
    // showing, with nothing to close it.
    const bool overDesktop = opening && opening->over == ScreenOver::PcDesktop && IsCurrent("pcOpScreen");
    if (IsScreenOpen() && !IsCurrent("pausePanel") && !overDesktop && _currOpenScreen != openedScreen) return false;
    GameInputManager::Instance()->SetIsInUIPanel(true);
    openedScreen->OpenMenu();
    if (isPauseGame) {
        ScreenHolds::HoldPause(kScreensSource);
        OnPaused.Raise();
    }
    _currOpenScreen = openedScreen;
    currOpening = opening;
    currScreenPauses = isPauseGame;
    if (cameraRig) StartRoutine(ActivateUIWorldCam(cameraRig, cameraRigTweenDur));
    return true;
}

bool GameUIScreensManager::IsForbiddenByTutorial(const ScreenOpening* screen) const {
    return screen && screen->IsLockedNow();
}

Routine GameUIScreensManager::ActivateUIWorldCam(Ref<SceneObject> cameraRig, CameraRigUITweenDurEnum tweenDur) {
    cameraRig->SetName(BlendOf(tweenDur).objectName);
    // Recorded before the wait, so that a close in this very frame still hands the view back.
    currOpenScreenCameraRig = cameraRig;
    currCameraRigTweenEnum = tweenDur;
    AskThePlayer(player.enterCameraRig);
    co_await EndOfFrame();
    if (currOpenScreenCameraRig == cameraRig) cameraRig->SetActive(true);
}

void GameUIScreensManager::CloseCurrOpenedScreen() {
    if (!_currOpenScreen) return;
    closedOnFrame = Time::Frame();
    _currOpenScreen->CloseMenu();
    const auto notices = PopupTextManager::Existing();
    if (notices && notices->topPopup) notices->topPopup->Withdraw(CurrentId());

    // A screen of the desktop leads back to it, and the game goes on as the desktop lets it.
    const auto desktop = OpeningOf("pcOpScreen");
    const bool overDesktop = currOpening && currOpening->over == ScreenOver::PcDesktop;
    if (overDesktop && desktop && desktop != currOpening && desktop->Object()->IsActive()) {
        _currOpenScreen = desktop->Screen();
        currOpening = desktop;
        if (std::exchange(currScreenPauses, desktop->pauses) && !currScreenPauses) {
            ScreenHolds::ReleasePause(kScreensSource);
            OnUnpaused.Raise();
        }
        return;
    }

    // A screen that may lie over the pause panel leads back to it.
    const auto pausePanel = OpeningOf("pausePanel");
    const bool mayLieOverPausePanel =
        currOpening && (currOpening->over == ScreenOver::PausePanel || currOpening->over == ScreenOver::Any);
    if (mayLieOverPausePanel && pausePanel && pausePanel != currOpening && pausePanel->Object()->IsActive()) {
        _currOpenScreen = pausePanel->Screen();
        currOpening = pausePanel;
        return;
    }
    const bool clearsTriggers = currOpening && currOpening->clearsTriggersOnClose;
    _currOpenScreen = nullptr;
    currOpening = nullptr;
    ScreenHolds::ReleasePause(kScreensSource);
    OnUnpaused.Raise();
    currOpenScreenCameraRig ? BlendBackFromCameraRig(clearsTriggers) : LeaveUiMode(clearsTriggers);
}

void GameUIScreensManager::BlendBackFromCameraRig(bool clearsTriggers) {
    const float seconds = BlendOf(currCameraRigTweenEnum).secondsBack;
    AskThePlayer(player.setCameraRigBlendBack, seconds);
    std::exchange(currOpenScreenCameraRig, nullptr)->SetActive(false);

    const auto restore = [this, clearsTriggers] {
        AskThePlayer(player.leaveCameraRig);
        LeaveUiMode(clearsTriggers);
    };
    if (seconds > 0) {
        Delay(seconds, restore);
    } else {
        restore();
    }
}

void GameUIScreensManager::LeaveUiMode(bool clearsTriggers) {
    GameInputManager::Instance()->SetIsInUIPanel(false);
    if (clearsTriggers) AskThePlayer(player.clearTriggers);
}

// The panel sets its saving buttons for the moment as it opens.
void GameUIScreensManager::OpenPauseScreen() {
    if (!ScreenHolds::IsEscapeHeld()) Open("pausePanel");
}

// Opens the pause panel first, when it can, for the collection lies over it.
void GameUIScreensManager::OpenTutorialCollectionScreen() {
    Open("tutorialCollectionScreen", {.prepare = [this] { OpenPauseScreen(); }});
}

void GameUIScreensManager::OpenCustomizeControlMenu() {
    if (const auto editor = Screen("controlSetupMenu")) editor->OpenMenu();
}

}  // namespace pundo
