#pragma once

#include <memory>
#include <vector>

#include "engine/core/Callback.h"

namespace pundo {

struct OperationInfo;
struct ValueType;

// A listener written in data: a described operation of some object or component.
struct WiredCall {
    Ref<Entity> target;
    const OperationInfo* operation = nullptr;
    // A value of the operation's parameter type. Without one the event's first argument is passed on.
    std::shared_ptr<void> constant;

    // An exception is logged. A destroyed target is skipped.
    void Invoke(const ValueType* argumentType = nullptr, const void* argument = nullptr) const;
};

// The part of an event that does not depend on its arguments.
class EventBase {
public:
    // Removes every listener that was added with this owner and member function.
    template <class Owner, class Method>
    void Remove(const Owner& owner, Method method) {
        RemoveMethod(owner->GetHandle(), CallbackBase::KeyOf(method));
    }
    // Removes all of one owner's listeners, lambdas included.
    void RemoveOwner(Ref<Entity> owner);
    // Spares the listeners wired in data.
    void RemoveAll();
    bool HasListeners() const;

    std::vector<WiredCall> wired;
    const ValueType* wiredArgument = nullptr;  // the first argument's type, set together with the wiring

protected:
    void AddListener(const CallbackBase& listener);
    void RaiseWith(void* const* arguments) const;

private:
    void RemoveMethod(Handle owner, CallbackBase::MethodKey method);

    std::vector<CallbackBase> listeners;
};

// Calls its listeners at once, the wired ones first, as they stood when it was raised. A listener whose owner is
// destroyed is skipped, so there is no need to remove it; an exception in one is logged and the rest still run.
template <class... Args>
class Event : public EventBase {
public:
    // Add(this, &Door::Close) or Add(this, [this](int count) { ... }).
    template <class Owner, class Function>
    void Add(const Owner& owner, Function function) {
        AddListener(Callback<Args...>(owner, std::move(function)));
    }
    void Add(const Callback<Args...>& listener) { AddListener(listener); }

    void Raise(Args... args) const {
        void* const arguments[] = {const_cast<void*>(static_cast<const void*>(&args))..., nullptr};
        RaiseWith(arguments);
    }
};

}  // namespace pundo
