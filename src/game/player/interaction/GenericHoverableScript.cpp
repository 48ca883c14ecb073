/*
 * Turns hover calls into a pair of events, where leaving can be delayed so that a quick return
 * raises neither event again.
 */
#include "game/player/interaction/GenericHoverableScript.h"

namespace pundo {

void GenericHoverableScript::Describe(Type<GenericHoverableScript>& type) {
    type.Field("OnHovered", &GenericHoverableScript::OnHovered);
    type.Field("unhoveredExecuteDelay", &GenericHoverableScript::unhoveredExecuteDelay);
    type.Field("OnUnhovered", &GenericHoverableScript::OnUnhovered);
}

void GenericHoverableScript::Hovered() {
    hover.Hovered(OnHovered);
}

void GenericHoverableScript::Unhovered() {
    hover.Unhovered(*this, unhoveredExecuteDelay, OnUnhovered);
}

void HoverWithDelay::Hovered(const Event<>& onHovered) {
    // Coming back within the delay drops the pending end; the flag is still set, so onHovered
    // stays silent.
    pending.Cancel();
    if (!std::exchange(hovered, true)) onHovered.Raise();
}

void HoverWithDelay::Unhovered(Component& owner, float delay, const Event<>& onUnhovered) {
    if (delay <= 0) return End(onUnhovered);
    // A repeated call starts the wait afresh instead of queuing a second end.
    pending.Cancel();
    pending = Tween::Delay(owner.Object(), delay, Callback<>(&owner, [this, &onUnhovered] { End(onUnhovered); }));
}

void HoverWithDelay::End(const Event<>& onUnhovered) {
    onUnhovered.Raise();
    hovered = false;
}

}  // namespace pundo
