/*
 * Both requests end in Send, which looks the operation up by name on each call, so a name that
 * nothing describes simply has no effect. The tag set on the first frame is what the player's aim
 * looks for.
 */
#include "game/player/controller/extras/InteractReceiver.h"

namespace pundo {

void InteractReceiver::Describe(Type<InteractReceiver>& type) {
    type.Field("funcInteractName", &InteractReceiver::funcInteractName);
    type.Field("funcHoverName", &InteractReceiver::funcHoverName);
    type.Field("self", &InteractReceiver::self);
    type.Field("interactiveObjects", &InteractReceiver::interactiveObjects);
}

void InteractReceiver::InteractRequest() {
    if (!IsEnabled() || Time::Now() < nextInteractTime) return;
    // Interactions within 0.1 seconds of an accepted one are dropped; hovering has no such limit.
    nextInteractTime = Time::Now() + 0.1f;
    Send(funcInteractName);
}

void InteractReceiver::HoverRequest() {
    if (IsEnabled()) Send(funcHoverName);
}

void InteractReceiver::OnFirstFrame() {
    Object()->SetTag(kTag);
}

void InteractReceiver::Send(const std::string& operationName) const {
    for (const Ref<SceneObject>& receiver : self ? std::vector{Object()} : interactiveObjects) {
        if (!receiver) continue;
        for (const Ref<Component>& component : receiver->GetAll<Component>()) {
            const OperationInfo* operation = component->GetType().FindOperation(operationName);
            // Operations with a parameter are passed over, as there is no value to give them.
            if (operation && !operation->parameter) WiredCall{component, operation, {}}.Invoke();
        }
    }
}

}  // namespace pundo
