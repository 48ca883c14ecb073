/*
 * Ties a window's opening and closing to the desktop's record of the app in front, and routes the
 * back button through the pop-ups first.
 */
#include "game/devices/pc/PcApp.h"

#include "game/devices/pc/PcOpScreen.h"
#include "game/quests/tutorial/TutorialUIBlockerScript.h"
#include "game/ui/OpenClosePopUp.h"

namespace pundo {

void PcApp::Describe(Type<PcApp>& type) {
    type.Base<AnimatedScreen>();
    type.Field("popups", &PcApp::popups);
    type.Operation("BackBtnPressed", [](PcApp& app) { app.BackBtnPressed(); });
}

void PcApp::OpenMenu() {
    AnimatedScreen::OpenMenu();
    if (const auto desktop = PcOpScreen::Existing()) desktop->OpenApp(this);
}

void PcApp::CloseMenu() {
    AnimatedScreen::CloseMenu();
    // CloseApp only clears the record. Calling the desktop's CloseMenu here would lead back into
    // this method.
    if (const auto desktop = PcOpScreen::Existing()) desktop->CloseApp();
}

void PcApp::BackBtnPressed() {
    for (const Ref<OpenClosePopUp>& popup : popups) {
        // A pop-up still in its animation is passed over, and one press closes at most one thing.
        if (popup->IsActiveAndNotAnimating()) return popup->CloseMenu();
    }
    CloseUI();
}

void PcApp::ShowBlocker(TutorialUIBlockerIDEnum id) {
    if (const auto desktop = PcOpScreen::Existing()) desktop->tutorialUiBlocker->ActivateBlocker(id);
}

void PcApp::HideBlocker() {
    if (const auto desktop = PcOpScreen::Existing()) desktop->tutorialUiBlocker->DeactivateBlocker();
}

}  // namespace pundo
