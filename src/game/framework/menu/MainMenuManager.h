#pragma once

#include <string>

#include "game/framework/Singleton.h"

namespace pundo {

class AnimationOpenClose;
class LanguageSelectionScreen;
class MainMenuMobileServicesManager;
class NewUpdatePopupManager;
class OpenClosePopUp;
class SettingsScript;
class TextField;
class Timeline;

// Runs the main menu: sets it up once the saved game has loaded, and serves its buttons.
class MainMenuManager : public SceneInstance<MainMenuManager> {
public:
    static void Describe(Type<MainMenuManager>& type);

    void OnButtonPlay();
    void OpenInputNamePopup();
    void SetNamePromptMessage(const std::string& textID);
    void OnClickConfirmInputName();
    void LoadToGameScene();
    // The signal at the end of the cutscene that leads into the game.
    void PlayTimelineEvent();

    void OpenSettings();
    void OpenExitPopUp();
    void CloseExitPopUp();
    void ExitGame();
    void OpenResetAccountPopUp();
    void CloseResetAccountPopUp();
    void ResetSaveFile();
    // Starts the menu afresh with that slot.
    void SwitchSaveSlot(int slot);
    // The language has been chosen, so this slot is not asked again.
    void ConfirmLanguage();

    // The backdrop's sky at the saved time of day: 0 is day and 1 night.
    float DayNightSkyboxMatValue() const;

private:
    void OnFirstFrame() override;
    void Init();
    void OpenLanguageScreen();
    void AskNameOrPlay();
    void ResetSlot();

    Ref<MainMenuMobileServicesManager> mobileServicesManager;
    Ref<SettingsScript> settingsMenu;
    Ref<OpenClosePopUp> popUpExit;
    Ref<OpenClosePopUp> popUpResetAccount;
    Ref<TextField> resetAccConfirmationInput;
    Ref<SceneObject> resetAccWrongKeywordNotice;
    std::string resetAccWrongKeyword;  // what must be typed to reset
    Ref<OpenClosePopUp> popUpInputName;
    Ref<TextField> inputFieldInputName;
    Ref<LanguageSelectionScreen> languageSelectionScreen;
    Ref<SceneObject> langWipNotif;
    Ref<NewUpdatePopupManager> newUpdatePopup;
    std::string bgmAudioID;
    Ref<Timeline> playTimeline;
    Ref<AnimationOpenClose> canvasAnim;
    // Hours.
    float daySkyboxStarts = 6;     // hours
    float daySkyboxEnds = 16;      // hours
    float nightSkyboxStarts = 19;  // hours
    float nightSkyboxEnds = 4;     // hours
};

}  // namespace pundo
