#pragma once

#include "game/devices/pc/PcApp.h"

namespace pundo {

class LanguageText;
struct ItemPrice;

// The base of a PC app that sells something, with a confirmation and a pop-up for too little money.
class PurchaseApp : public PcApp {
public:
    static void Describe(Type<PurchaseApp>& type);

protected:
    // Opens the confirmation, whose text has a {name} and a {price}. False when it opened the other pop-up instead.
    bool AskToBuy(const ItemPrice& price, const std::string& questionID, const std::string& name,
                  bool soundRefusal = true);
    // Closes the confirmation, the app and the PC, so that a cutscene can play.
    void LeavePc();
    // +1 or -1 in a frame in which the action for the next or the previous tab is pressed.
    static int PressedTabStep();

    Ref<OpenClosePopUp> _confirmPopup;

private:
    Ref<LanguageText> _confirmPopupText;
    Ref<OpenClosePopUp> _noMoneyPopup;
};

}  // namespace pundo
