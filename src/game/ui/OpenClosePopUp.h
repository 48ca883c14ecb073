#pragma once

#include <vector>

#include "game/ui/IUIScreen.h"

namespace pundo {

class AnimationOpenClose;

// A plain panel that opens and closes with animations, of which the first decides when it is done.
class OpenClosePopUp : public Component, public IUIScreen {
public:
    static void Describe(Type<OpenClosePopUp>& type);

    void OpenMenu() override { OpenMenu({}); }
    // Calls back once the panel is fully shown.
    void OpenMenu(Callback<> onOpened);
    void CloseMenu() override;
    // Whoever opened the panel closes it, so these two do nothing.
    void CloseUI() override {}
    void BackBtnPressed() override {}

    bool IsActiveAndNotAnimating() const;

    std::vector<Ref<AnimationOpenClose>> anims;

private:
    void SetAllShown(bool shown);
};

}  // namespace pundo
