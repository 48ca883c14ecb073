#pragma once

#include <cstddef>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/core/Ref.h"

namespace pundo {

class Component;

// Every component attached to an object and not yet buried, by its class, and what each class gives as the types
// that searches ask for. A search for a type of which no component exists then answers without walking the trees,
// and one that must walk casts each component by a look-up rather than through the class hierarchy.
class ComponentIndex {
public:
    void Add(Component& component);
    void Remove(Component& component);

    // For one cast, by kind: unknown until a member is first cast, then none, or the offset of the result.
    struct Casts {
        static constexpr std::ptrdiff_t kUnknown = PTRDIFF_MIN;
        static constexpr std::ptrdiff_t kNone = PTRDIFF_MAX;
        std::vector<std::ptrdiff_t> offsets;
    };

    // The component as the type that the cast gives, or null; the same answer as the cast itself.
    void* Cast(Component& component, EntityCast cast);
    // The same, with the cast's table looked up once for a search that casts many components. The table holds until
    // a component of a class not yet indexed is added.
    Casts& CastsOf(EntityCast cast);
    void* Cast(Component& component, EntityCast cast, Casts& known);
    // Each component that the cast takes, with what it gives, in no particular order.
    void Gather(EntityCast cast, std::vector<std::pair<Component*, void*>>& found);

private:
    struct Kind {
        std::vector<Component*> members;
    };

    static void* Apply(Casts& casts, int kind, Component& component, EntityCast cast);

    std::vector<Kind> kinds;
    std::unordered_map<const std::type_info*, int> kindOf;
    std::unordered_map<EntityCast, Casts> casts;
};

}  // namespace pundo
