/*
 * Opens and closes a panel, with hooks for derived classes along the way. A close ends in PutAway,
 * either at once or after the animation.
 */
#include "game/kitchen/screen/SidePanel.h"

#include "engine/data/Type.h"
#include "game/ui/animation/AnimationOpenClose.h"

namespace pundo {

void SidePanel::Describe(Type<SidePanel>& type) {
    type.Field("displayPanel", &SidePanel::displayPanel).Required();
    type.Field("animator", &SidePanel::animator).Required();
}

void SidePanel::ShowUI() {
    if (std::exchange(_isUiShown, true)) return;
    displayPanel->SetActive(true);
    animator->AnimationOpen();
    OnShowing();
}

void SidePanel::HideUI(bool instant) {
    // The panel counts as shown from the start, so a first HideUI during set-up does run, OnHiding
    // included.
    if (!std::exchange(_isUiShown, false)) return;
    OnHiding();
    if (instant) {
        animator->InstantClose(true);
        PutAway();
    } else {
        animator->AnimationClose({.OnDoneAnimating = {this, &SidePanel::PutAway}});
    }
}

void SidePanel::PutAway() {
    displayPanel->SetActive(false);
    OnHidden();
}

}  // namespace pundo
