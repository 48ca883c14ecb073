#include "engine/core/Event.h"

#include <algorithm>

namespace pundo {

void EventBase::RemoveOwner(Ref<Entity> owner) {
    std::erase_if(listeners, [&](const CallbackBase& listener) { return listener.BelongsTo(owner.GetHandle()); });
}

void EventBase::RemoveMethod(Handle owner, CallbackBase::MethodKey method) {
    std::erase_if(listeners,
                  [&](const CallbackBase& listener) { return listener.BelongsTo(owner) && listener.Calls(method); });
}

void EventBase::RemoveAll() {
    listeners.clear();
}

bool EventBase::HasListeners() const {
    return !wired.empty() || std::ranges::any_of(listeners, [](const CallbackBase& listener) { return !!listener; });
}

void EventBase::AddListener(const CallbackBase& listener) {
    // Long-lived events would otherwise collect the listeners of everything that ever came and went.
    if (listeners.size() == listeners.capacity()) {
        std::erase_if(listeners, [](const CallbackBase& old) { return !old; });
    }
    listeners.push_back(listener);
}

void EventBase::RaiseWith(void* const* arguments) const {
    if (wired.empty() && listeners.empty()) return;
    // A listener may change the event, or destroy the record that holds it.
    const EventBase snapshot = *this;
    for (const WiredCall& call : snapshot.wired) call.Invoke(snapshot.wiredArgument, arguments[0]);
    for (const CallbackBase& listener : snapshot.listeners) listener.InvokeGuarded(arguments);
}

}  // namespace pundo
