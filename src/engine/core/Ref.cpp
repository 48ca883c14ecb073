/*
 * Gives each Entity a slot in one growing table and a handle made of the slot's index and
 * generation. Expiring clears the slot, raises its generation and puts it on a free list, so a
 * reused slot no longer matches old handles.
 */
#include "engine/core/Ref.h"

#include <algorithm>
#include <stdexcept>
#include <string_view>

namespace pundo {
namespace {

// Slot 0 is never given out, and its generation never matches that of a default handle.
detail::Slot emptySlot{nullptr, 1, 0};
std::uint32_t slotCount = 1;
std::uint32_t slotCapacity = 1;
// Zero ends the list, which works because slot 0 is never given out.
std::uint32_t firstFree = 0;

std::uint32_t TakeSlot() {
    using detail::slots;
    if (firstFree) return std::exchange(firstFree, slots[firstFree].nextFree);
    if (slotCount == slotCapacity) {
        slotCapacity = std::max(1024u, slotCapacity * 2);
        auto* grown = new detail::Slot[slotCapacity];
        std::copy_n(slots, slotCount, grown);
        // The first table is the static emptySlot, which must not be deleted.
        if (slots != &emptySlot) delete[] slots;
        slots = grown;
    }
    slots[slotCount] = {nullptr, 1, 0};
    return slotCount++;
}

}  // namespace

// Set before any constructor runs, so a global Entity finds a table.
constinit detail::Slot* detail::slots = &emptySlot;

void detail::ThrowEmptyRef(const char* where) {
    std::string_view type = where;
    // "[T = Door]" is cut down to "Door".
    type = type.substr(type.find("T = ") + 4);
    throw std::logic_error("used an empty reference to " + std::string(type.substr(0, type.find_first_of("];"))));
}

Entity::Entity() {
    // May move the table, so slots is read only afterwards.
    handle.slot = TakeSlot();
    detail::slots[handle.slot].entity = this;
    handle.generation = detail::slots[handle.slot].generation;
}

Entity::~Entity() {
    Expire();
}

std::string Entity::Path() const {
    return "the engine";
}

void Entity::Expire() {
    // Lets the destructor follow an earlier Expire without freeing the slot twice.
    if (!handle.IsAlive()) return;
    detail::slots[handle.slot] = {nullptr, handle.generation + 1, firstFree};
    firstFree = handle.slot;
}

}  // namespace pundo
