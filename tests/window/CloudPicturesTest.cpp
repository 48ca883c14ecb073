/*
 * Pictures the cloud sign-in dialogs and the menu of a game that has no cloud, in each language,
 * and checks each picture for text that is cut off. The fixture starts every test with a cloud
 * folder that holds an account, and the test without a cloud clears that setting and restarts
 * again. Both tests must first close the language window, and they reuse one running game for all
 * languages, so each round has to close what it opened.
 */
#include <fstream>

#include "engine/scene/Scenes.h"
#include "engine/ui/UiQueries.h"
#include "game/save/SaveFixture.h"
#include "game/save/cloud/CloudLoginSystem.h"
#include "game/ui/OpenClosePopUp.h"
#include "game/ui/UIUtilityManager.h"
#include "support/driver/Driver.h"
#include "support/game/play/Stallkeeper.h"
#include "window/Pictures.h"

namespace pundo {
namespace {

class CloudPictures : public SaveFixture {
protected:
    // The folder and its account file are written before Restart, so that the restarted game finds
    // them in place.
    CloudPictures() {
        NextOptions().cloudFolder = DataFolder() / "cloud";
        std::filesystem::create_directory(DataFolder() / "cloud");
        std::ofstream(DataFolder() / "cloud/account") << "ani";
        Restart();
    }

    void Look(const std::string& name) {
        WaitForPicture(driver);
        driver.ExpectNoTextCutOff(name);
        driver.Screenshot(name);
    }

    // As a member it is built before the constructor's body runs, so it already exists when the
    // game restarts and has to go on working after it.
    Driver driver{*this};
};

TEST_F(CloudPictures, TheSignInDialogsFitInEveryLanguage) {
    EnterMenu();
    driver.Tap("Language/Window/Buttons/Yes");
    driver.WaitUntil("the languages have closed", [] { return !Scenes::FindObject("Language/Window"); });
    const auto panel = CloudLoginSystem::Instance();
    panel->OnClickLogin();
    driver.WaitUntil("the sign-in is done", [] { return Save().isLoggedIn; });
    Look("cloud-signed-in");
    driver.Tap(Find("SignInSuccess")->FindDescendant("Yes"));
    Look("cloud-status");

    InEveryLanguage([&](Language, const std::string& name) {
        // The dialog is opened directly here, not by a sign-in, so the state that goes with it is
        // set by hand in each round.
        panel->logInState = CloudLoginSystem::LoggingInState::WaitingUserConfirmation;
        panel->ShowDataExistsConfirmPopup("01/01/2024 11:00:00 AM", "01/01/2024 01:00:00 PM");
        Look(fmt::format("cloud-choice-{}", name));
        // Closed before the next dialog opens, so that each picture shows one of them.
        Find("ChooseGame")->Get<OpenClosePopUp>()->CloseMenu();
        Find("AccountChanged")->Get<OpenClosePopUp>()->OpenMenu();
        Look(fmt::format("cloud-account-changed-{}", name));
        Find("AccountChanged")->Get<OpenClosePopUp>()->CloseMenu();
    });
}

TEST_F(CloudPictures, WithoutACloudTheMenuAsksForNoSignIn) {
    NextOptions().cloudFolder.clear();
    Restart();
    EnterMenu();
    driver.Tap("Language/Window/Buttons/Yes");
    driver.WaitUntil("the languages have closed", [] { return !Scenes::FindObject("Language/Window"); });
    const Ref<SceneObject> notice = UIUtilityManager::Instance()->popUpWindow->Object();
    const Ref<SceneObject> namePrompt = Find("Name Prompt");
    InEveryLanguage([&](Language, const std::string& name) {
        Look(fmt::format("cloud-none-menu-{}", name));
        driver.Tap("Play Button");
        driver.WaitUntil("the notice opens", [] { return UIUtilityManager::Instance()->IsPopUpWindowOpen(); });
        Look(fmt::format("cloud-none-notice-{}", name));
        driver.Tap(notice->FindChild("Window/Buttons/Yes"));
        driver.WaitUntil("the name is asked", [&] { return namePrompt->IsActive(); });
        // The next round taps the play button again, so the prompt has to be closed, and seen to
        // be gone, before the language changes.
        namePrompt->Get<OpenClosePopUp>()->CloseMenu();
        driver.WaitUntil("the name prompt has closed", [&] { return !namePrompt->IsActive(); });
    });
}

}  // namespace
}  // namespace pundo
