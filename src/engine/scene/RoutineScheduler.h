#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Routine.h"

namespace pundo {

class Component;

// A started routine and what it waits for.
struct RunningRoutine {
    std::uint64_t id;
    Component* owner;
    Routine outermost;
    std::coroutine_handle<> waiter;  // the innermost of the routines that await one another
    Wait* wait = nullptr;            // null while it runs
    std::uint64_t waitNumber = 0;
    int waitFrame = 0;
    double deadline = 0;
    bool ended = false;
};

// Resumes routines in the order they were started.
class RoutineScheduler {
public:
    enum class Moment { PhysicsStep, Frame, EndOfFrame };

    RoutineHandle Start(Component& owner, Routine routine);
    RunningRoutine* Find(RoutineHandle handle) const;
    void StopAll(const Component& owner);
    void NoteWait(RunningRoutine& routine, Wait& wait);
    void Run(Moment moment);
    // Frees the routines that have ended. Never called while one runs.
    void Sweep();

private:
    static bool IsDue(const RunningRoutine& routine, Moment moment);
    static void Resume(RunningRoutine& routine);

    std::vector<std::unique_ptr<RunningRoutine>> routines;  // in rising id
    std::uint64_t lastId = 0;
    std::uint64_t lastWaitNumber = 0;
};

}  // namespace pundo
