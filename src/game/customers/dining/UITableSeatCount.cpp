/*
 * Shows and hides a seat number, either animated or at once, with a flag that makes a repeated
 * show or hide do nothing.
 */
#include "game/customers/dining/UITableSeatCount.h"

#include "engine/ui/Text.h"
#include "engine/ui/UiGroup.h"
#include "game/ui/animation/AnimationOpenClose.h"

namespace pundo {

void UITableSeatCount::Describe(Type<UITableSeatCount>& type) {
    type.Field("seatCount", &UITableSeatCount::seatCount).Required();
    type.Field("anim", &UITableSeatCount::anim).Required();
    type.Field("canvasGroup", &UITableSeatCount::canvasGroup).Required();
}

void UITableSeatCount::ShowUI(int seatcount, bool instant) {
    if (std::exchange(_isUIShown, true)) return;
    UpdateSeatCount(seatcount);
    instant ? SetAlphaAtOnce(1) : anim->AnimationOpen();
}

void UITableSeatCount::HideUI(bool instant) {
    if (!std::exchange(_isUIShown, false)) return;
    instant ? SetAlphaAtOnce(0) : anim->AnimationClose();
}

void UITableSeatCount::UpdateSeatCount(int seatcount) {
    seatCount->SetText(std::to_string(seatcount));
}

void UITableSeatCount::SetAlphaAtOnce(float alpha) {
    // A tween still running on the animated object is ended before the alpha is set, so that it
    // cannot carry on over the new value.
    Tween::CancelAll(anim->Object());
    canvasGroup->SetAlpha(alpha);
}

}  // namespace pundo
