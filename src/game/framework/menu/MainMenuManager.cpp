/*
 * Runs the main menu: it sets up the screen, takes the player from the play button into the game,
 * and handles the exit, account reset and save slot requests. The first frame starts what can run
 * at once and leaves the rest to Init, which waits for the save. Play passes through a login
 * notice and a name prompt, each skipped when not needed, before the game scene is loaded. The
 * save manager is the state that these steps share.
 */
#include "game/framework/menu/MainMenuManager.h"

#include "engine/animation/Timeline.h"
#include "engine/core/Format.h"
#include "engine/input/Input.h"
#include "engine/render/Environment.h"
#include "engine/scene/Application.h"
#include "engine/ui/widgets/TextField.h"
#include "game/framework/MobileAchievementManager.h"
#include "game/framework/WhenSaveLoaded.h"
#include "game/framework/audio/AudioManager.h"
#include "game/framework/input/InputManager.h"
#include "game/framework/localisation/LanguageText.h"
#include "game/framework/menu/MainMenuMobileServicesManager.h"
#include "game/framework/scenes/SceneLoadManager.h"
#include "game/save/OfflineDataManager.h"
#include "game/save/cloud/CloudLoginSystem.h"
#include "game/save/menu/NewUpdatePopupManager.h"
#include "game/save/settings/LanguageSelectionScreen.h"
#include "game/save/settings/SettingsScript.h"
#include "game/ui/OpenClosePopUp.h"
#include "game/ui/UIUtilityManager.h"
#include "game/ui/animation/AnimationOpenClose.h"
#include "game/ui/notices/Notices.h"

namespace pundo {
namespace {

constexpr const char* kLanguageChosenKey = "HasSetLanguageFirstTime";

}  // namespace

void MainMenuManager::Describe(Type<MainMenuManager>& type) {
    using Self = MainMenuManager;
    type.Field("mobileServicesManager", &Self::mobileServicesManager).Required();
    type.Field("settingsMenu", &Self::settingsMenu).Required();
    type.Field("popUpExit", &Self::popUpExit).Required();
    type.Field("popUpResetAccount", &Self::popUpResetAccount).Required();
    type.Field("resetAccConfirmationInput", &Self::resetAccConfirmationInput).Required();
    type.Field("resetAccWrongKeywordNotice", &Self::resetAccWrongKeywordNotice).Required();
    type.Field("resetAccWrongKeyword", &Self::resetAccWrongKeyword).Required();
    type.Field("popUpInputName", &Self::popUpInputName).Required();
    type.Field("inputFieldInputName", &Self::inputFieldInputName).Required();
    type.Field("languageSelectionScreen", &Self::languageSelectionScreen).Required();
    // This field, playTimeline and canvasAnim are optional, so the code tests them before use. The
    // required objects are used without a test; making one of them optional means adding tests.
    type.Field("langWipNotif", &Self::langWipNotif);
    type.Field("newUpdatePopup", &Self::newUpdatePopup).Required();
    type.Field("bgmAudioID", &Self::bgmAudioID).Names("sound");
    type.Field("playTimeline", &Self::playTimeline);
    type.Field("canvasAnim", &Self::canvasAnim);
    type.Field("daySkyboxStarts", &Self::daySkyboxStarts);
    type.Field("daySkyboxEnds", &Self::daySkyboxEnds);
    type.Field("nightSkyboxStarts", &Self::nightSkyboxStarts);
    type.Field("nightSkyboxEnds", &Self::nightSkyboxEnds);

    type.Operation("OnButtonPlay", &Self::OnButtonPlay);
    type.Operation("OpenInputNamePopup", &Self::OpenInputNamePopup);
    type.Operation("OnClickConfirmInputName", &Self::OnClickConfirmInputName);
    type.Operation("LoadToGameScene", &Self::LoadToGameScene);
    type.Operation("PlayTimelineEvent", &Self::PlayTimelineEvent);
    type.Operation("OpenSettings", &Self::OpenSettings);
    type.Operation("OpenExitPopUp", &Self::OpenExitPopUp);
    type.Operation("CloseExitPopUp", &Self::CloseExitPopUp);
    type.Operation("ExitGame", &Self::ExitGame);
    type.Operation("OpenResetAccountPopUp", &Self::OpenResetAccountPopUp);
    type.Operation("CloseResetAccountPopUp", &Self::CloseResetAccountPopUp);
    type.Operation("ResetSaveFile", &Self::ResetSaveFile);
}

void MainMenuManager::OnFirstFrame() {
    Time::SetScale(1);
    // Set before Init can open the screen.
    languageSelectionScreen->isMainMenu = true;
    // Init reads the language marker, the hour and the login from the save, so it is held back
    // until they are loaded. The lines below do not wait for it.
    StartRoutine(WhenSaveLoaded({this, &MainMenuManager::Init}));
    CloudLoginSystem::Instance()->StartWaiting();
    AudioManager::Instance()->PlayBGM(bgmAudioID, 1, true);
    InputManager::Instance()->SwitchActionMap(InputManager::ActionMapEnum::UI);
    World<Input>().SetCursorLocked(false);
}

void MainMenuManager::Init() {
    // The marker is in the save once ConfirmLanguage has run. Without it the player gets the
    // language screen, and the update popup is not initialized on this visit.
    if (Contains(OfflineDataManager::Instance()->genericSavedStringList, kLanguageChosenKey)) {
        languageSelectionScreen->SetActive(false);
        newUpdatePopup->Initialize();
    } else {
        OpenLanguageScreen();
    }
    settingsMenu->LoadSetting();
    settingsMenu->Initialize();
    // A scene may have no environment, and then the sky is left alone.
    if (const auto sky = Environment::Current()) sky->night = DayNightSkyboxMatValue();
    InputManager::Instance()->RefreshUiInputModule();
    mobileServicesManager->Init();
    if (OfflineDataManager::Instance()->isLoggedIn) MobileAchievementManager::Instance()->SignInPlayer();
}

void MainMenuManager::OpenLanguageScreen() {
    languageSelectionScreen->OpenMenu();
    if (langWipNotif) langWipNotif->SetActive(false);
}

void MainMenuManager::ConfirmLanguage() {
    std::vector<std::string>& markers = OfflineDataManager::Instance()->genericSavedStringList;
    // Confirming again adds no second marker.
    if (!Contains(markers, kLanguageChosenKey)) markers.emplace_back(kLanguageChosenKey);
}

float MainMenuManager::DayNightSkyboxMatValue() const {
    // The bounds are expected in the order night end, day start, day end, night start. With 5, 7,
    // 17 and 19, hour 12 gives 0 for full day, 18 gives 0.5 on the way to night, 23 and 3 give 1,
    // and 6 gives 1 - 0.5 = 0.5 on the way back to day.
    const float hour = OfflineDataManager::Instance()->currTime;
    if (hour >= daySkyboxStarts && hour <= daySkyboxEnds) return 0;
    if (hour > daySkyboxEnds && hour < nightSkyboxStarts) return InverseLerp(daySkyboxEnds, nightSkyboxStarts, hour);
    // Night runs past midnight, so its two ends are joined by "or", where the day needs "and".
    if (hour >= nightSkyboxStarts || hour <= nightSkyboxEnds) return 1;
    return 1 - InverseLerp(nightSkyboxEnds, daySkyboxStarts, hour);
}

void MainMenuManager::OnButtonPlay() {
    if (OfflineDataManager::Instance()->isLoggedIn) return AskNameOrPlay();
    // The notice warns but does not bar the way: AskNameOrPlay is handed over as its callback, so
    // the player can go on without a login.
    UIUtilityManager::Instance()->ShowPopUpWindow(PopUpWindowTypeEnum::Notice,
                                                  {{.contentStringID = "main-menu-warning-not-logged-in"}},
                                                  {this, &MainMenuManager::AskNameOrPlay});
}

void MainMenuManager::AskNameOrPlay() {
    // A save that still has the default name counts as one without a name.
    const bool hasName = OfflineDataManager::Instance()->playerName != OfflineDataManager::PLAYER_DEFAULT_NAME;
    hasName ? LoadToGameScene() : OpenInputNamePopup();
}

void MainMenuManager::OpenInputNamePopup() {
    popUpInputName->OpenMenu();
    // Puts the normal message back, since an earlier refusal may have left its own in the window.
    SetNamePromptMessage("main-menu-name-desc");
    inputFieldInputName->BeginEdit();
}

// The window itself says what is missing: the main menu has no banner for refusals.
void MainMenuManager::SetNamePromptMessage(const std::string& textID) {
    // The label is found by its object's name. If that object is renamed or has no LanguageText,
    // the message is skipped without a warning.
    const Ref<SceneObject> message = popUpInputName->Object()->FindDescendant("Message");
    if (const auto text = message ? message->Get<LanguageText>() : nullptr) text->SetStringID(textID);
}

void MainMenuManager::OnClickConfirmInputName() {
    // Trimming first means that a name of spaces alone is refused as empty.
    const std::string name = Trim(inputFieldInputName->GetText());
    if (name.empty()) {
        Refuse();
        SetNamePromptMessage("main-menu-name-empty");
        return inputFieldInputName->BeginEdit();
    }
    // Stored as typed; escaping and shortening are left to ShownName when the name is displayed.
    OfflineDataManager::Instance()->playerName = name;
    popUpInputName->CloseMenu();
    LoadToGameScene();
}

void MainMenuManager::LoadToGameScene() {
    // Without a timeline the game loads at once. With one, this method only starts the animation,
    // and the loading is left to PlayTimelineEvent.
    if (!playTimeline) return SceneLoadManager::Instance()->MainMenuPlayBtn();
    // Keeps further presses off the menu while the timeline plays. PlayTimelineEvent takes the
    // blocker down again.
    UIUtilityManager::Instance()->InvisibleBlocker(10);
    playTimeline->SetActive(true);
    playTimeline->Play();
    if (canvasAnim) canvasAnim->ButtonAnimationClose();
}

void MainMenuManager::PlayTimelineEvent() {
    SceneLoadManager::Instance()->MainMenuPlayBtn();
    UIUtilityManager::Instance()->DisableInvisibleBlocker();
}

void MainMenuManager::OpenSettings() {
    settingsMenu->OpenMenu();
}

void MainMenuManager::OpenExitPopUp() {
    popUpExit->OpenMenu();
}

void MainMenuManager::CloseExitPopUp() {
    popUpExit->CloseMenu();
}

void MainMenuManager::ExitGame() {
    Application::Quit();
}

void MainMenuManager::OpenResetAccountPopUp() {
    // Clears what an earlier attempt left, so that the popup opens with neither the old word nor
    // its notice.
    resetAccConfirmationInput->SetText("");
    resetAccWrongKeywordNotice->SetActive(false);
    popUpResetAccount->OpenMenu();
}

void MainMenuManager::CloseResetAccountPopUp() {
    popUpResetAccount->CloseMenu();
}

void MainMenuManager::ResetSaveFile() {
    // resetAccWrongKeyword is the word that the player has to type. The match is exact: unlike the
    // name, the input is not trimmed, so case and spaces count.
    if (resetAccConfirmationInput->GetText() != resetAccWrongKeyword) {
        resetAccWrongKeywordNotice->SetActive(true);
        return;
    }
    // The reset is passed to the loader screen as a callback, and the popup stays open until
    // ResetSlot closes it.
    UIUtilityManager::Instance()->StartLoaderScreen(2, {}, {this, &MainMenuManager::ResetSlot});
}

void MainMenuManager::ResetSlot() {
    OfflineDataManager::Instance()->ResetAllData(true, true, false);
    CloseResetAccountPopUp();
    // Init does not run again here, so the language screen is opened directly, as for a new
    // player.
    OpenLanguageScreen();
}

void MainMenuManager::SwitchSaveSlot(int slot) {
    // Choosing the slot in use does nothing, which spares a reload of the menu.
    if (slot == OfflineDataManager::Instance()->currUsedSlot) return;
    UIUtilityManager::Instance()->StartLoaderScreen(3);
    UIUtilityManager::Instance()->InvisibleBlocker(2);
    // The slot is switched before the menu scene is loaded again, so that the new menu's Init
    // reads the new slot. Loading first would show the old slot's language marker, hour and login.
    // The slot number is captured by value because this method has returned by the time the
    // callback runs.
    Delay(1, [slot] { OfflineDataManager::Instance()->SwitchSaveSlot(slot); });
    Delay(2, [] { Scenes::Load(SceneLoadManager::Instance()->mainMenuSceneName); });
}

}  // namespace pundo
