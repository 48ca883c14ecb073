#pragma once

#include <array>
#include <cstring>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/core/Ref.h"

namespace pundo {

// Marks a capturing lambda as safe without an owner: what it captures outlives it, or is held by value or Ref.
template <class Function>
struct Unowned {
    explicit Unowned(Function function) : function(std::move(function)) {}
    Function function;
};

// Logs the exception being handled, with the path of the entity in whose code it arose.
void LogCurrentException(const Entity* where);

// Runs a piece of game code so that an exception ends that call only.
template <class Function>
void Guarded(const Entity* where, Function&& function) {
    try {
        function();
    } catch (...) {
        LogCurrentException(where);
    }
}

// The part of a callback that does not depend on its arguments.
class CallbackBase {
public:
    // Tells one member function from another.
    using MethodKey = std::array<std::uintptr_t, 2>;

    // True when there is something to call and its owner still exists.
    explicit operator bool() const { return closure && (!owned || owner.IsAlive()); }
    bool BelongsTo(Handle entity) const { return owned && owner == entity; }
    bool Calls(MethodKey key) const { return method == key; }
    void Invoke(void* const* arguments) const;
    // As Invoke, but an exception is logged instead of passed on.
    void InvokeGuarded(void* const* arguments = nullptr) const;

    template <class Method>
    static MethodKey KeyOf(Method method) {
        static_assert(sizeof(Method) == sizeof(MethodKey));
        MethodKey key;
        std::memcpy(key.data(), &method, sizeof key);
        return key;
    }

protected:
    struct Closure {
        virtual ~Closure() = default;
        virtual void Call(void* const* arguments) = 0;
    };
    void Adopt(Closure* newClosure);

    std::shared_ptr<Closure> closure;
    Handle owner;
    bool owned = false;
    MethodKey method{};
};

// A function to call later, which does nothing once its owner is destroyed; an empty one does nothing either.
// Written {this, &Door::Close} or {this, [this] { ... }}. The function may leave out all of the arguments.
template <class... Args>
class Callback : public CallbackBase {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class Owner, class Function>
    Callback(Owner* owner, Function function) : Callback(Ref<Owner>(owner), std::move(function)) {}

    template <class Owner, class Function>
    Callback(const Ref<Owner>& target, Function function) {
        owner = target.GetHandle();
        owned = true;
        if constexpr (std::is_member_function_pointer_v<Function>) {
            method = KeyOf(function);
            if constexpr (requires(Args & ... args) { (target.Get()->*function)(args...); }) {
                Hold([self = target.Get(), function](Args&... args) { (self->*function)(args...); });
            } else {
                Hold([self = target.Get(), function] { (self->*function)(); });
            }
        } else {
            Hold(std::move(function));
        }
    }

    template <class Function>
    Callback(Unowned<Function> unowned) {
        Hold(std::move(unowned.function));
    }

    // A lambda that captures nothing needs no owner.
    template <class Function>
    requires std::is_empty_v<Function> Callback(Function function) { Hold(std::move(function)); }

    void operator()(Args... args) const {
        void* const arguments[] = {const_cast<void*>(static_cast<const void*>(&args))..., nullptr};
        Invoke(arguments);
    }

private:
    template <class Function>
    struct ClosureOf final : Closure {
        explicit ClosureOf(Function&& function) : function(std::move(function)) {}

        void Call(void* const* arguments) override {
            if constexpr (requires(Args & ... args) { function(args...); }) {
                Unpack(arguments, std::index_sequence_for<Args...>{});
            } else {
                function();
            }
        }
        template <std::size_t... index>
        void Unpack([[maybe_unused]] void* const* arguments, std::index_sequence<index...>) {
            function(*static_cast<std::remove_reference_t<Args>*>(arguments[index])...);
        }

        Function function;
    };

    template <class Function>
    void Hold(Function function) {
        Adopt(new ClosureOf<Function>(std::move(function)));
    }
};

}  // namespace pundo
