/*
 * Shows a panel before its opening animations start, and hides it only in the callback of the
 * closing ones, so that the closing can be seen. The panel and its animated objects are switched
 * together.
 */
#include "game/ui/OpenClosePopUp.h"

#include "game/ui/animation/AnimationOpenClose.h"

namespace pundo {

void OpenClosePopUp::Describe(Type<OpenClosePopUp>& type) {
    type.Field("anims", &OpenClosePopUp::anims);
    type.Operation("OpenMenu", [](OpenClosePopUp& popUp) { popUp.OpenMenu(); });
    type.Operation("CloseMenu", &OpenClosePopUp::CloseMenu);
}

void OpenClosePopUp::OpenMenu(Callback<> onOpened) {
    SetAllShown(true);
    AnimationOpenClose::OpenAll(anims, std::move(onOpened));
}

void OpenClosePopUp::CloseMenu() {
    AnimationOpenClose::CloseAll(anims, {this, [this] { SetAllShown(false); }});
}

bool OpenClosePopUp::IsActiveAndNotAnimating() const {
    // Without animations an active panel counts as settled at once.
    return Object()->IsActive() && (anims.empty() || !anims.front()->IsAnimating());
}

void OpenClosePopUp::SetAllShown(bool shown) {
    SetActive(shown);
    for (const auto& anim : anims) anim->SetActive(shown);
}

}  // namespace pundo
