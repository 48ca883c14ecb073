/*
 * Holds one state pointer per type index, along with the order in which the states were made.
 * Indices last as long as the process, while states exist only between AddWorldState and
 * CloseWorld.
 */
#include "engine/core/World.h"

#include <stdexcept>
#include <utility>
#include <vector>

namespace pundo::detail {
namespace {

struct Made {
    std::size_t index;
    void (*destroy)(void*);
};

std::vector<void*> states;
std::vector<Made> madeOrder;
bool isOpen = false;

}  // namespace

void OpenWorld() {
    if (isOpen) throw std::logic_error("there is already an application");
    isOpen = true;
}

void CloseWorld() {
    while (!madeOrder.empty()) {
        const Made last = madeOrder.back();
        madeOrder.pop_back();
        // The entry is emptied before destroy runs, so a destructor that looks up its own state
        // finds null. A state made by a destructor joins the list and is destroyed by this same
        // loop.
        last.destroy(std::exchange(states[last.index], nullptr));
    }
    isOpen = false;
}

std::size_t NewWorldIndex() {
    states.push_back(nullptr);
    return states.size() - 1;
}

void* FindWorldState(std::size_t index) {
    return states[index];
}

void* AddWorldState(std::size_t index, void* (*create)(), void (*destroy)(void*)) {
    if (!isOpen) throw std::logic_error("there is no application");
    // States that the constructor asks for are recorded before this one, and therefore outlive it.
    void* state = create();
    states[index] = state;
    madeOrder.push_back({index, destroy});
    return state;
}

}  // namespace pundo::detail
