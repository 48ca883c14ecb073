/*
 * Shows and hides the number above a bowl on the serving table. IsShown makes repeated calls
 * harmless; it starts out true, so the first HideCanvas gets past its guard.
 */
#include "game/kitchen/orders/ServingPos.h"

#include "engine/data/Type.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiGroup.h"
#include "game/ui/animation/AnimationOpenClose.h"

namespace pundo {

void CanvasMangkukPundo::Describe(Type<CanvasMangkukPundo>& type) {
    type.Base<LookAtCamScript>();
    type.Field("customerNumber", &CanvasMangkukPundo::customerNumber).Required();
    type.Field("animator", &CanvasMangkukPundo::animator).Required();
    type.Field("canvasGroup", &CanvasMangkukPundo::canvasGroup).Required();
}

void CanvasMangkukPundo::ShowCanvas(int number) {
    // A number already on show is not replaced; hide the canvas first to change it.
    if (IsShown) return;
    IsShown = true;
    // Pads to two digits: 7 becomes "07", while 12 and 123 stay as they are.
    customerNumber->SetText(fmt::format("{:02}", number));
    // An instant hide leaves the alpha at 0, so it is restored before the animation.
    canvasGroup->SetAlpha(1);
    animator->AnimationOpen();
}

// It counts as hidden at once, so that a bowl served while it is still closing gets its number.
void CanvasMangkukPundo::HideCanvas(bool instant) {
    if (!IsShown) return;
    IsShown = false;
    if (instant) {
        canvasGroup->SetAlpha(0);
    } else {
        animator->AnimationClose();
    }
}

void ServingPos::Describe(Type<ServingPos>& type) {
    type.Field("orderCanvas", &ServingPos::orderCanvas).Required();
}

}  // namespace pundo
