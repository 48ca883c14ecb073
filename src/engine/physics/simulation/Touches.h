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

    bool HasLapsed() const {
        const AnyCollider* firstCollider = first.Get();
        const AnyCollider* secondCollider = second.Get();
        return !firstCollider || !secondCollider || KeyOf(*firstCollider, *secondCollider) != key;
    }

    static std::uint64_t KeyOf(const AnyCollider& first, const AnyCollider& second) {
        const std::uint64_t firstId = first.ContactId(), secondId = second.ContactId();
        return std::min(firstId, secondId) << 32 | std::max(firstId, secondId);
    }

    Ref<AnyCollider> first;
    Ref<AnyCollider> second;
    std::uint64_t key;
    // The count of StayTakers at which neither side took stays; from then until it changes they are not sent.
    mutable std::uint32_t quietAt = 0;
};

// Turns the pairs that touch in each step into enters, stays and exits, in a repeatable order.
template <class Pair>
class TouchTracker {
public:
    const std::vector<Pair>& Current() const { return current; }

    // Held pairs whose quietAt is what `quiet` points to are told nothing, and not even looked at.
    template <class Report>
    void Advance(std::vector<Pair> now, Report report, const std::uint32_t* quiet = nullptr) {
        // The pairs that went on from the last step come first and in order, so only the new ones need sorting.
        const auto unsorted = std::ranges::is_sorted_until(now, {}, &Pair::key);
        if (unsorted != now.end()) {
            const auto byKey = [](const Pair& first, const Pair& second) { return first.key < second.key; };
            std::sort(unsorted, now.end(), byKey);
            std::inplace_merge(now.begin(), unsorted, now.end(), byKey);
        }
        now.erase(std::ranges::unique(now, {}, &Pair::key).begin(), now.end());
        const std::vector<Pair> before = std::exchange(current, std::move(now));
        // Exits go first, so that whoever steps from one volume into the next ends up inside.
        Walk(before, current, [&](const Pair& pair, bool holds) {
            if (!holds && !pair.HasLapsed()) report(pair, TouchStage::Exit);
        });
        Walk(current, before, [&](const Pair& pair, bool holds) {
            if (holds && quiet && pair.quietAt == *quiet) return;
            if (!pair.HasLapsed()) report(pair, holds ? TouchStage::Stay : TouchStage::Enter);
        });
    }

private:
    // Visits the pairs in order, with whether the other list holds each. Both lists are sorted.
    template <class Visit>
    static void Walk(const std::vector<Pair>& pairs, const std::vector<Pair>& others, Visit visit) {
        auto other = others.begin();
        for (const Pair& pair : pairs) {
            while (other != others.end() && other->key < pair.key) ++other;
            visit(pair, other != others.end() && other->key == pair.key);
        }
    }

    std::vector<Pair> current;
};

// Calls a contact hook of an object's woken components that want it. The hook may add more.
template <class Hook, class Argument, class Wants>
void TellComponents(const SceneObject& object, Hook hook, Argument& argument, Wants wants) {
    const std::vector<Component*>& components = object.RawComponents();
    for (size_t i = 0; i < components.size(); ++i) {
        Component* component = components[i];
        if (component->HasWoken() && wants(*component)) Guarded(component, [&] { (component->*hook)(argument); });
    }
}

template <class Hook, class Argument>
void TellComponents(const SceneObject& object, Hook hook, Argument& argument) {
    TellComponents(object, hook, argument, [](const Component&) { return true; });
}

}  // namespace pundo
