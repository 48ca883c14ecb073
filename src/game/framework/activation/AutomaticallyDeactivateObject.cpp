/*
 * Starts a coroutine at each enabling that waits deactivateDelay seconds, raises onDeactivate and
 * then switches the object off.
 */
#include "game/framework/activation/AutomaticallyDeactivateObject.h"

namespace pundo {

void AutomaticallyDeactivateObject::Describe(Type<AutomaticallyDeactivateObject>& type) {
    type.Field("deactivateDelay", &AutomaticallyDeactivateObject::deactivateDelay);
    type.Field("onDeactivate", &AutomaticallyDeactivateObject::onDeactivate);
}

void AutomaticallyDeactivateObject::OnEnable() {
    StartRoutine(DelayedDeactivate());
}

Routine AutomaticallyDeactivateObject::DelayedDeactivate() {
    co_await Seconds(deactivateDelay);
    // Raised before the switch-off, so that listeners run ahead of it.
    onDeactivate.Raise();
    SetActive(false);
}

}  // namespace pundo
