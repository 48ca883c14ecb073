/*
 * Two small interactions that run the shared base behaviour first and then add one effect of their
 * own: the first raises onInteract for its listeners, the second writes a fixed line to the log.
 */
#include "game/items/interaction/kinds/GenericInteractEventScript.h"

#include "engine/core/Log.h"
#include "engine/data/Type.h"

namespace pundo {

void GenericInteractEventScript::Describe(Type<GenericInteractEventScript>& type) {
    type.Base<TriggerEventBaseClass>();
    type.Field("onInteract", &GenericInteractEventScript::onInteract);
}

void GenericInteractEventScript::Execute() {
    TriggerEventBaseClass::Execute();
    onInteract.Raise();
}

void OnTriggerTesting::Describe(Type<OnTriggerTesting>& type) {
    type.Base<TriggerEventBaseClass>();
}

void OnTriggerTesting::Execute() {
    TriggerEventBaseClass::Execute();
    Log::Info("TESTING ON TRIGGER INTERACTION");
}

}  // namespace pundo
