/*
 * Gives the selling apps their shared steps: asking before a purchase, leaving the PC after it and
 * reading the tab keys. AskToBuy only opens a pop-up; the derived app keeps the choice and pays
 * once the player confirms.
 */
#include "game/progression/apps/PurchaseApp.h"

#include "engine/data/Type.h"
#include "game/framework/GameManager.h"
#include "game/framework/input/InputManager.h"
#include "game/framework/localisation/LanguageText.h"
#include "game/progression/Purchases.h"
#include "game/ui/GameUIScreensManager.h"
#include "game/ui/OpenClosePopUp.h"
#include "game/ui/notices/Notices.h"

namespace pundo {

void PurchaseApp::Describe(Type<PurchaseApp>& type) {
    type.Base<PcApp>();
    type.Field("confirmPopup", &PurchaseApp::_confirmPopup).Required();
    type.Field("confirmPopupText", &PurchaseApp::_confirmPopupText).Required();
    type.Field("noMoneyPopup", &PurchaseApp::_noMoneyPopup).Required();
}

bool PurchaseApp::AskToBuy(const ItemPrice& price, const std::string& questionID, const std::string& name,
                           bool soundRefusal) {
    if (!Purchases::CanAfford(price)) {
        // With soundRefusal off, the pop-up is opened directly instead of through RefuseWith.
        soundRefusal ? RefuseWith(*_noMoneyPopup) : _noMoneyPopup->OpenMenu();
        return false;
    }
    _confirmPopupText->SetStringIDText(
        questionID, {{"{name}", name}, {"{price}", GameManager::Instance()->GetFormattedCurrencyBuyPrice(price)}});
    _confirmPopup->OpenMenu();
    // True means that the question is on screen, not that anything was bought.
    return true;
}

// The desktop closes the window in front, which may be a store that this app is a page of.
void PurchaseApp::LeavePc() {
    _confirmPopup->CloseMenu();
    GameUIScreensManager::Instance()->CloseCurrOpenedScreen();
}

int PurchaseApp::PressedTabStep() {
    const auto input = InputManager::Instance();
    // When both actions are pressed in one frame, the next tab wins; with neither the step is 0.
    return input->nextTabAction->Pressed() ? 1 : input->prevTabAction->Pressed() ? -1 : 0;
}

}  // namespace pundo
