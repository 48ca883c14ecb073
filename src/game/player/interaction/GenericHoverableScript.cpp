#include "game/player/interaction/GenericHoverableScript.h"

namespace pundo {

void GenericHoverableScript::Describe(Type<GenericHoverableScript>& type) {
    type.Field("OnHovered", &GenericHoverableScript::OnHovered);
    type.Field("unhoveredExecuteDelay", &GenericHoverableScript::unhoveredExecuteDelay);
    type.Field("OnUnhovered", &GenericHoverableScript::OnUnhovered);
}

void GenericHoverableScript::Hovered() {
    activeTweenId.Cancel();
    if (!std::exchange(isHovered, true)) OnHovered.Raise();
}

void GenericHoverableScript::Unhovered() {
    if (unhoveredExecuteDelay <= 0) return EndHover();
    activeTweenId.Cancel();
    activeTweenId = Delay(unhoveredExecuteDelay, &GenericHoverableScript::EndHover);
}

void GenericHoverableScript::EndHover() {
    OnUnhovered.Raise();
    isHovered = false;
}

}  // namespace pundo
