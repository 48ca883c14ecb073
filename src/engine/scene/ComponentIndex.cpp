/*
 * Groups attached components by their exact class and remembers, for each cast asked for, how far
 * the result lies from the Entity base. The first member cast settles the answer for its whole
 * kind, and later casts and Gather only add the stored offset. A component that is not indexed
 * goes through the real cast instead.
 */
#include "engine/scene/ComponentIndex.h"

#include "engine/scene/Component.h"

namespace pundo {
namespace {

char* Address(Component& component) {
    return reinterpret_cast<char*>(static_cast<Entity*>(&component));
}

}  // namespace

void ComponentIndex::Add(Component& component) {
    // typeid gives the most derived class only once construction has finished; called from a base
    // constructor, this would file the component under the base.
    const auto [place, isNew] = kindOf.try_emplace(&typeid(component), static_cast<int>(kinds.size()));
    if (isNew) kinds.emplace_back();
    std::vector<Component*>& members = kinds[place->second].members;
    component.indexKind = place->second;
    component.indexSlot = static_cast<int>(members.size());
    members.push_back(&component);
}

void ComponentIndex::Remove(Component& component) {
    if (component.indexKind < 0) return;
    std::vector<Component*>& members = kinds[component.indexKind].members;
    // The last member fills the gap: removing A from A, B, C leaves C, B, with C now in slot 0.
    // When the component is itself the last, it is written over itself and popped, so its own slot
    // must be reset after this.
    Component* last = members.back();
    members[component.indexSlot] = last;
    last->indexSlot = component.indexSlot;
    members.pop_back();
    component.indexKind = component.indexSlot = -1;
}

ComponentIndex::Casts& ComponentIndex::CastsOf(EntityCast cast) {
    Casts& found = casts[cast];
    // Kinds may have been added since the table was last used: with 5 kinds and 3 offsets, two
    // unknown ones are appended.
    if (found.offsets.size() < kinds.size()) found.offsets.resize(kinds.size(), Casts::kUnknown);
    return found;
}

// Every component of a kind is of one class, so the cast moves each of them by the same offset, or none.
void* ComponentIndex::Apply(Casts& casts, int kind, Component& component, EntityCast cast) {
    std::ptrdiff_t& offset = casts.offsets[kind];
    if (offset == Casts::kUnknown) {
        char* result = static_cast<char*>(cast(&component));
        // An offset of 0 is a valid result, so a failed cast needs a mark of its own.
        offset = result ? result - Address(component) : Casts::kNone;
    }
    return offset == Casts::kNone ? nullptr : Address(component) + offset;
}

void* ComponentIndex::Cast(Component& component, EntityCast cast) {
    if (component.indexKind < 0) return cast(&component);
    return Apply(CastsOf(cast), component.indexKind, component, cast);
}

void* ComponentIndex::Cast(Component& component, EntityCast cast, Casts& known) {
    if (component.indexKind < 0) return cast(&component);
    return Apply(known, component.indexKind, component, cast);
}

void ComponentIndex::Gather(EntityCast cast, std::vector<std::pair<Component*, void*>>& found) {
    Casts& known = CastsOf(cast);
    for (int kind = 0; kind < static_cast<int>(kinds.size()); ++kind) {
        const std::vector<Component*>& members = kinds[kind].members;
        // An empty kind has no member to try the cast on. For the others this call also fills the
        // offset that the next line adds.
        if (members.empty() || !Apply(known, kind, *members.front(), cast)) continue;
        for (Component* member : members) found.emplace_back(member, Address(*member) + known.offsets[kind]);
    }
}

}  // namespace pundo
