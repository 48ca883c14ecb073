#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <type_traits>
#include <utility>

namespace pundo {

struct RunningRoutine;

// What a routine waits for. Made by the functions below.
struct Wait {
    enum class Kind { Frame, EndOfFrame, PhysicsStep, Seconds, RealSeconds, Condition };

    explicit Wait(Kind kind, float seconds = 0) : kind(kind), seconds(seconds) {}
    virtual bool IsMet() { return false; }

    bool await_ready() { return IsMet(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> waiter) {
        Suspend(*waiter.promise().running, waiter);
    }
    void await_resume() const {}

    Kind kind;
    float seconds;

private:
    void Suspend(RunningRoutine& routine, std::coroutine_handle<> waiter);
};

inline Wait NextFrame() {
    return Wait(Wait::Kind::Frame);
}
inline Wait EndOfFrame() {
    return Wait(Wait::Kind::EndOfFrame);
}
inline Wait NextPhysicsStep() {
    return Wait(Wait::Kind::PhysicsStep);
}
// Both wait at least until the next frame.
inline Wait Seconds(float seconds) {
    return Wait(Wait::Kind::Seconds, seconds);
}
inline Wait RealSeconds(float seconds) {
    return Wait(Wait::Kind::RealSeconds, seconds);
}

// Goes on at once if the condition holds, and otherwise tests it once a frame. Capture with [&].
template <class Condition>
struct Until final : Wait {
    // GCC 12 destroys the captures of a lambda in a co_await expression twice.
    static_assert(std::is_trivially_destructible_v<Condition>, "capture by reference");

    explicit Until(Condition condition) : Wait(Kind::Condition), condition(condition) {}
    bool IsMet() override { return static_cast<bool>(condition()); }

    Condition condition;
};

// A member function that waits with co_await. It does nothing until a component starts it with StartRoutine or
// another routine awaits it. Take parameters by value, and do not write one as a capturing lambda.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Coroutine = std::coroutine_handle<promise_type>;

    struct promise_type {
        struct ReturnToCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(Coroutine done) noexcept { return done.promise().caller; }
        };

        Routine get_return_object() { return Routine(Coroutine::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        ReturnToCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }

        RunningRoutine* running = nullptr;
        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr failure;
    };

    Routine(Routine&& other) noexcept : coroutine(std::exchange(other.coroutine, {})) {}
    ~Routine();

    bool await_ready() const { return false; }
    Coroutine await_suspend(Coroutine caller);
    void await_resume() const;

private:
    friend class RoutineScheduler;
    explicit Routine(Coroutine coroutine) : coroutine(coroutine) {}

    Coroutine coroutine;
};

// Names a started routine. A default or stale handle is harmless.
struct RoutineHandle {
    std::uint64_t id = 0;

    bool IsRunning() const;
    // A routine that stops itself runs on to its next wait.
    void Stop();
};

}  // namespace pundo
