#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/events/PointerEvent.h"

namespace pundo {

// The enabled components of an object that are that kind of handler.
template <class Handler>
std::vector<Ref<Handler>> HandlersOn(const SceneObject& object) {
    std::vector<Ref<Handler>> handlers;
    for (Component* component : object.RawComponents()) {
        auto* handler = component->IsActiveAndEnabled() ? dynamic_cast<Handler*>(component) : nullptr;
        if (handler) handlers.emplace_back(handler);
    }
    return handlers;
}

// The nearest object, from this one upwards, that has such a handler.
template <class Handler>
Ref<SceneObject> ReceiverOf(Ref<SceneObject> object) {
    while (object && HandlersOn<Handler>(*object).empty()) object = object->Parent();
    return object;
}

// Calls each such handler of the object, if it still exists.
template <class Handler>
void Dispatch(Ref<SceneObject> object, void (Handler::*method)(const PointerEvent&), const PointerEvent& event) {
    if (!object) return;
    for (const Ref<Handler>& handler : HandlersOn<Handler>(*object)) {
        if (handler) Guarded(handler.GetEntity(), [&] { ((*handler).*method)(event); });
    }
}

}  // namespace pundo
