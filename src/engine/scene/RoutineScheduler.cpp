/*
 * Drives coroutines from one wait to the next. Start runs a routine at once; at a co_await the
 * Wait notes itself and the suspended coroutine in the RunningRoutine, and Run resumes that
 * coroutine when IsDue agrees. A routine awaited by another shares the same entry and hands
 * control back to its caller when done. Stopping only marks the entry as ended, so a routine can
 * stop itself while it runs, and Sweep frees it later.
 */
#include "engine/scene/RoutineScheduler.h"

#include <algorithm>

#include "engine/scene/Component.h"

namespace pundo {
namespace {

// Frame times are floats, so their sum can fall a hair short of a round wait.
constexpr double kTimeSlack = 1e-6;

}  // namespace

Routine::~Routine() {
    if (coroutine) coroutine.destroy();
}

Routine::Coroutine Routine::await_suspend(Coroutine caller) {
    // Waits inside the inner routine must reach the same entry, so this is copied before the
    // returned handle starts it.
    coroutine.promise().running = caller.promise().running;
    coroutine.promise().caller = caller;
    return coroutine;
}

void Routine::await_resume() const {
    // The failure surfaces at the caller's co_await, where the caller can catch it.
    if (coroutine.promise().failure) std::rethrow_exception(coroutine.promise().failure);
}

void Wait::Suspend(RunningRoutine& routine, std::coroutine_handle<> waiter) {
    routine.waiter = waiter;
    World<RoutineScheduler>().NoteWait(routine, *this);
}

bool RoutineHandle::IsRunning() const {
    return id != 0 && World<RoutineScheduler>().Find(*this);
}

void RoutineHandle::Stop() {
    if (RunningRoutine* routine = World<RoutineScheduler>().Find(*this)) routine->ended = true;
}

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine) {
    // Copied first, because moving the routine into the entry empties its own handle.
    const Routine::Coroutine coroutine = routine.coroutine;
    // Each entry has its own allocation, so this reference holds even if the routine starts others
    // and the list grows.
    RunningRoutine& running =
        *routines.emplace_back(new RunningRoutine{++lastId, &owner, std::move(routine), coroutine});
    coroutine.promise().running = &running;
    Resume(running);
    return {running.id};
}

RunningRoutine* RoutineScheduler::Find(RoutineHandle handle) const {
    // Ids rise as routines are added and Sweep keeps their order, so a binary search is enough.
    const auto found = std::ranges::lower_bound(routines, handle.id, {}, &RunningRoutine::id);
    return found != routines.end() && (*found)->id == handle.id && !(*found)->ended ? found->get() : nullptr;
}

void RoutineScheduler::StopAll(const Component& owner) {
    for (const auto& routine : routines) routine->ended |= routine->owner == &owner;
}

void RoutineScheduler::NoteWait(RunningRoutine& routine, Wait& wait) {
    const FrameClock& clock = World<FrameClock>();
    routine.wait = &wait;
    routine.waitNumber = ++lastWaitNumber;
    routine.waitFrame = clock.frame;
    // A wait of 0.5 begun at 10 is due from 10.499999.
    routine.deadline = (wait.kind == Wait::Kind::RealSeconds ? clock.realNow : clock.now) + wait.seconds - kTimeSlack;
}

void RoutineScheduler::Run(Moment moment) {
    // A wait noted during this pass is left for a later one: if the last number was 7, a new wait
    // gets 8.
    const std::uint64_t lastEarlierWait = lastWaitNumber;
    for (std::size_t i = 0, count = routines.size(); i < count; ++i) {
        RunningRoutine& routine = *routines[i];
        // A routine in the middle of running has no wait, and must not be resumed again.
        if (routine.ended || !routine.wait || routine.waitNumber > lastEarlierWait) continue;
        try {
            // Testing a condition runs game code, which may stop this very routine.
            if (IsDue(routine, moment) && !routine.ended) Resume(routine);
        } catch (...) {
            // A condition that throws does so outside the coroutine, so the routine cannot catch
            // it and ends here.
            routine.ended = true;
            LogCurrentException(routine.owner);
        }
    }
}

bool RoutineScheduler::IsDue(const RunningRoutine& routine, Moment moment) {
    const FrameClock& clock = World<FrameClock>();
    // Even Seconds(0) waits for a later frame, whereas an EndOfFrame wait can be met in the frame
    // it began.
    const bool laterFrame = moment == Moment::Frame && clock.frame > routine.waitFrame;
    switch (routine.wait->kind) {
        case Wait::Kind::Frame: return laterFrame;
        case Wait::Kind::EndOfFrame: return moment == Moment::EndOfFrame;
        case Wait::Kind::PhysicsStep: return moment == Moment::PhysicsStep;
        case Wait::Kind::Seconds: return laterFrame && clock.now >= routine.deadline;
        case Wait::Kind::RealSeconds: return laterFrame && clock.realNow >= routine.deadline;
        case Wait::Kind::Condition: return laterFrame && routine.wait->IsMet();
    }
    return false;
}

void RoutineScheduler::Resume(RunningRoutine& routine) {
    // The Wait lives in the coroutine's frame and goes away once that runs on, so the pointer is
    // dropped first.
    routine.wait = nullptr;
    routine.waiter.resume();
    // An inner routine that finishes continues its caller within the same resume, so the outermost
    // one tells whether all is done.
    if (!routine.outermost.coroutine.done()) return;
    routine.ended = true;
    // No coroutine awaits the outermost routine, so its failure is fetched by hand to be logged.
    Guarded(routine.owner, [&] { routine.outermost.await_resume(); });
}

void RoutineScheduler::Sweep() {
    // Freed only once the list is whole again, because a local's destructor may look a routine up.
    std::vector<std::unique_ptr<RunningRoutine>> ended;
    for (auto& routine : routines) {
        if (routine->ended) ended.push_back(std::move(routine));
    }
    std::erase(routines, nullptr);
}

}  // namespace pundo
