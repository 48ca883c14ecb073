#pragma once

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "engine/scene/Component.h"

namespace pundo {

enum class TouchStage { Enter, Stay, Exit };

// Two colliders that touch. The pair lapses when either is switched off or destroyed.
template <class AnyCollider>
struct ColliderPair {
    ColliderPair(AnyCollider& first, AnyCollider& second) : first(first), second(second), key(KeyOf(first, second)) {}

    bool HasLapsed() const { return !first || !second || KeyOf(*first, *second) != key; }

    static std::uint64_t KeyOf(const AnyCollider& first, const AnyCollider& second) {
        const std::uint64_t firstId = first.ContactId(), secondId = second.ContactId();
        return std::min(firstId, secondId) << 32 | std::max(firstId, secondId);
    }

    Ref<AnyCollider> first;
    Ref<AnyCollider> second;
    std::uint64_t key;
};

// Turns the pairs that touch in each step into enters, stays and exits, in a repeatable order.
template <class Pair>
class TouchTracker {
public:
    const std::vector<Pair>& Current() const { return current; }

    template <class Report>
    void Advance(std::vector<Pair> now, Report report) {
        if (!std::ranges::is_sorted(now, {}, &Pair::key)) std::ranges::sort(now, {}, &Pair::key);
        now.erase(std::ranges::unique(now, {}, &Pair::key).begin(), now.end());
        const std::vector<Pair> before = std::exchange(current, std::move(now));
        const auto holds = [](const std::vector<Pair>& pairs, const Pair& pair) {
            return std::ranges::binary_search(pairs, pair.key, {}, &Pair::key);
        };
        // Exits go first, so that whoever steps from one volume into the next ends up inside.
        for (const Pair& pair : before) {
            if (!holds(current, pair) && !pair.HasLapsed()) report(pair, TouchStage::Exit);
        }
        for (const Pair& pair : current) {
            if (!pair.HasLapsed()) report(pair, holds(before, pair) ? TouchStage::Stay : TouchStage::Enter);
        }
    }

private:
    std::vector<Pair> current;
};

// Calls a contact hook of an object's woken components. The hook may add more.
template <class Hook, class Argument>
void TellComponents(const SceneObject& object, Hook hook, Argument& argument) {
    const std::vector<Component*>& components = object.RawComponents();
    for (size_t i = 0; i < components.size(); ++i) {
        Component* component = components[i];
        if (component->HasWoken()) Guarded(component, [&] { (component->*hook)(argument); });
    }
}

}  // namespace pundo
