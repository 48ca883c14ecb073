/*
 * Shows the state of the cloud sign-in in the main menu and passes the player's clicks on to the
 * save manager's cloud object. The clicks decide nothing here: the outcome comes back through the
 * methods that open the popups. The button and label are redrawn from the save manager and the
 * cloud service on each refresh, so a change of sign-in state needs a call to RefreshLoginBtn to
 * be seen.
 */
#include "game/save/cloud/CloudLoginSystem.h"

#include "engine/core/Format.h"
#include "engine/services/Services.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Widget.h"
#include "game/framework/localisation/LanguageText.h"
#include "game/framework/localisation/Localize.h"
#include "game/framework/menu/MainMenuManager.h"
#include "game/save/OfflineDataManager.h"
#include "game/save/cloud/CloudSaveSync.h"
#include "game/ui/OpenClosePopUp.h"
#include "game/ui/UIUtilityManager.h"

namespace pundo {

// The label and the account-changes popup are not marked Required and are tested before use. The
// other fields are used untested, so they have to stay Required.
void CloudLoginSystem::Describe(Type<CloudLoginSystem>& type) {
    type.Field("loginBtn", &CloudLoginSystem::loginBtn).Required();
    type.Field("loggedInIndicator", &CloudLoginSystem::loggedInIndicator).Required();
    type.Field("loggedInLabel", &CloudLoginSystem::loggedInLabel);
    type.Field("loginSuccessPopup", &CloudLoginSystem::loginSuccessPopup).Required();
    type.Field("accountChangesDetectedPopup", &CloudLoginSystem::accountChangesDetectedPopup);
    type.Field("loginDataExistsConfirmPopup", &CloudLoginSystem::loginDataExistsConfirmPopup).Required();
    type.Field("cloudSaveTimestampText", &CloudLoginSystem::cloudSaveTimestampText).Required();
    type.Field("localSaveTimestampText", &CloudLoginSystem::localSaveTimestampText).Required();
    type.Operation("OnClickLogin", &CloudLoginSystem::OnClickLogin);
    type.Operation("OnClickChooseCloudData", &CloudLoginSystem::OnClickChooseCloudData);
    type.Operation("OnClickChooseLocalData", &CloudLoginSystem::OnClickChooseLocalData);
}

// The sign-in state is read only after the load has finished, and the button is refreshed before
// the loader closes, so the menu is uncovered with the right button showing.
Routine CloudLoginSystem::WaitInitialize() {
    UIUtilityManager::Instance()->StartLoaderScreen(-1);
    co_await Until([] { return OfflineDataManager::Instance()->hasFinishedLoadSaveFile; });
    RefreshLoginBtn();
    UIUtilityManager::Instance()->DoneLoaderScreen();
}

void CloudLoginSystem::RefreshLoginBtn() {
    // Exactly one of the button and the indicator is active after this.
    const bool signedIn = OfflineDataManager::Instance()->isLoggedIn;
    loginBtn->SetActive(!signedIn);
    // Without a cloud to reach, the button is shown greyed, since pressing it does nothing.
    if (const auto button = loginBtn->Get<Widget>())
        button->SetInteractable(OfflineDataManager::Instance()->Cloud()->CanSignIn());
    loggedInIndicator->SetActive(signedIn);
    if (loggedInLabel)
        loggedInLabel->SetStringID(Services::Cloud().CannotRead() ? "cloud-cannot-read" : "cloud-signed-in");
}

void CloudLoginSystem::OnClickLogin() {
    // Without a main menu the click does nothing; the two choices below have the same guard.
    if (MainMenuManager::HasInstance()) OfflineDataManager::Instance()->Cloud()->TryLoginAndCheckData();
}

void CloudLoginSystem::OnClickChooseCloudData() {
    if (MainMenuManager::HasInstance()) OfflineDataManager::Instance()->Cloud()->ConfirmChooseCloudLogin();
}

void CloudLoginSystem::OnClickChooseLocalData() {
    if (MainMenuManager::HasInstance()) OfflineDataManager::Instance()->Cloud()->ConfirmChooseLocalLogin();
}

// Slots count from 0 in the code and from 1 for the player, so slot 0 is named as 1.
void CloudLoginSystem::ShowLoginSuccessPopup(const std::vector<std::pair<int, SlotSummary>>& replacedGames) {
    std::vector<std::string> games;
    for (const auto& [slot, game] : replacedGames) {
        games.push_back(Localize("cloud-replaced-game", {{"{name}", ShownName(game.playerName)},
                                                         {"{day}", std::to_string(game.day)},
                                                         {"{slot}", std::to_string(slot + 1)}}));
    }
    // The text is looked up by the object name "Message". If that is missing, the popup still
    // opens, with whatever text it has.
    const Ref<SceneObject> message = loginSuccessPopup->Object()->FindDescendant("Message");
    if (const auto text = message ? message->Get<LanguageText>() : nullptr) {
        if (games.empty()) {
            text->SetStringID("cloud-sign-in-success");
        } else {
            // One line for each replaced game, put into the message as a single value.
            text->SetStringIDText("cloud-sign-in-replaced", {{"{value}", Join(games, "\n")}});
        }
    }
    loginSuccessPopup->OpenMenu();
    RefreshLoginBtn();
}

void CloudLoginSystem::ShowAccountChangesDetectedPopup() {
    // The button is refreshed even where the scene has no such popup.
    if (accountChangesDetectedPopup) accountChangesDetectedPopup->OpenMenu();
    RefreshLoginBtn();
}

// Both stamps are filled in before the popup opens. The button is left alone, as the player has
// yet to choose between the two copies.
void CloudLoginSystem::ShowDataExistsConfirmPopup(const std::string& cloudSaveTimestamp,
                                                  const std::string& localSaveTimestamp) {
    cloudSaveTimestampText->SetText(cloudSaveTimestamp);
    localSaveTimestampText->SetText(localSaveTimestamp);
    loginDataExistsConfirmPopup->OpenMenu();
}

}  // namespace pundo
