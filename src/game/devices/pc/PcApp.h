#pragma once

#include <vector>

#include "game/quests/tutorial/TutorialUIBlockerIDEnum.h"
#include "game/ui/AnimatedScreen.h"

namespace pundo {

class OpenClosePopUp;

// The base of a window on the PC's desktop. It is the app in front while it is open, and closing it leaves the PC on.
class PcApp : public AnimatedScreen {
public:
    static void Describe(Type<PcApp>& type);

    void OpenMenu() override;
    void CloseMenu() override;
    void CloseUI() override { CloseMenu(); }
    // Closes the first of the pop-ups that is open, or else the app (CloseUI).
    void BackBtnPressed() override;

protected:
    // The desktop's tutorial blocker.
    static void ShowBlocker(TutorialUIBlockerIDEnum id);
    static void HideBlocker();

private:
    std::vector<Ref<OpenClosePopUp>> popups;  // topmost first
};

}  // namespace pundo
