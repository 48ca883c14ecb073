#pragma once

#include <string>
#include <utility>
#include <vector>

#include "game/framework/Singleton.h"
#include "game/save/OfflineDataManager.h"

namespace pundo {

class LanguageText;
class OpenClosePopUp;
class Text;

// The main menu's panel for cloud saving. It also holds the state of the sign-in, which CloudSaveSync drives.
class CloudLoginSystem : public SceneInstance<CloudLoginSystem> {
public:
    enum class LoggingInState { NotLoggingIn, TryLoggingIn, WaitingUserConfirmation, TryAutoLoginOnReinstall };

    static void Describe(Type<CloudLoginSystem>& type);

    // Covers the menu with the loader until the saved game has loaded.
    void StartWaiting() { StartRoutine(WaitInitialize()); }
    void RefreshLoginBtn();
    void OnClickLogin();
    void OnClickChooseCloudData();
    void OnClickChooseLocalData();

    // Names the local games that the cloud's replaced, if any, and where they can be brought back.
    void ShowLoginSuccessPopup(const std::vector<std::pair<int, SlotSummary>>& replacedGames = {});
    void ShowAccountChangesDetectedPopup();
    void ShowDataExistsConfirmPopup(const std::string& cloudSaveTimestamp, const std::string& localSaveTimestamp);

    LoggingInState logInState = LoggingInState::NotLoggingIn;

private:
    Routine WaitInitialize();

    Ref<SceneObject> loginBtn;
    Ref<SceneObject> loggedInIndicator;
    Ref<LanguageText> loggedInLabel;  // says whether the cloud's copy can be read
    Ref<OpenClosePopUp> loginSuccessPopup;
    Ref<OpenClosePopUp> accountChangesDetectedPopup;
    Ref<OpenClosePopUp> loginDataExistsConfirmPopup;
    Ref<Text> cloudSaveTimestampText;
    Ref<Text> localSaveTimestampText;
};

}  // namespace pundo
