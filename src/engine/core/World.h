#pragma once

#include <cstddef>

namespace pundo {

namespace detail {
// For the application, which begins and ends the world.
void OpenWorld();
void CloseWorld();

std::size_t NewWorldIndex();
void* FindWorldState(std::size_t index);
void* AddWorldState(std::size_t index, void* (*create)(), void (*destroy)(void*));

template <class T>
std::size_t WorldIndex() {
    static const std::size_t index = NewWorldIndex();
    return index;
}
}  // namespace detail

// The running application's one T, made on first use and destroyed after its last scene object, newest first.
// State that would otherwise be static lives here, so that a restart in the same process begins afresh.
template <class T>
T& World() {
    const std::size_t index = detail::WorldIndex<T>();
    void* state = detail::FindWorldState(index);
    if (!state) {
        state = detail::AddWorldState(
            index, []() -> void* { return new T(); }, [](void* old) { delete static_cast<T*>(old); });
    }
    return *static_cast<T*>(state);
}

// The T of the running application if it has been made; for destructors and optional parts.
template <class T>
T* FindInWorld() {
    return static_cast<T*>(detail::FindWorldState(detail::WorldIndex<T>()));
}

}  // namespace pundo
