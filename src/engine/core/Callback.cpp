/*
 * Runs stored closures, skipping those that are empty or whose owner is gone, and on the guarded
 * route turns whatever they throw into a log line that names the owner.
 */
#include "engine/core/Callback.h"

#include "engine/core/Log.h"

namespace pundo {

void LogCurrentException(const Entity* where) {
    const std::string place = where ? where->Path() : "a call without an owner";
    try {
        // Rethrows the exception in flight to learn its type, so this must be called from inside a
        // catch block; elsewhere it would end the program.
        throw;
    } catch (const std::exception& exception) {
        Log::Error("{}: {}", place, exception.what());
    } catch (...) {
        Log::Error("{}: an unknown exception", place);
    }
}

void CallbackBase::Invoke(void* const* arguments) const {
    if (!*this) return;
    // The call may replace this very callback.
    const std::shared_ptr<Closure> running = closure;
    running->Call(arguments);
}

void CallbackBase::InvokeGuarded(void* const* arguments) const {
    Guarded(owner.Get(), [&] { Invoke(arguments); });
}

void CallbackBase::Adopt(Closure* newClosure) {
    closure.reset(newClosure);
}

}  // namespace pundo
