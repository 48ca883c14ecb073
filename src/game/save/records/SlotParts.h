#pragma once

#include <cstddef>
#include <limits>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/data/Type.h"

namespace pundo {

// What the slot record knows of one kind of part.
struct SlotPartKind {
    const TypeInfo* type = nullptr;  // null once removed
    const ValueType* value = nullptr;
    std::shared_ptr<void> defaults;  // read by a record that holds no part of the kind yet
    // What the game mends as it takes in a stored game, if anything.
    void (*taken)(void* part) = nullptr;
    // A stored game that has none of the part's keys leaves the part as the game held it.
    bool keptWhenLacking = false;
    // A new game in the slot starts with the part as the game held it.
    bool keptOnNewGame = false;
};

// A feature's own part of the slot record: a described struct of the values that it saves, declared in its folder and
// added once, beside its Describe:
//
//     const bool added = SlotParts::Add<LightingSaved>();
//
// and reached as `save.Part<LightingSaved>()`. Its keys are written in the slot's one order of keys
// (SlotKeyOrder.cpp); a key that is not listed there comes after every listed one.
//
// The part may also have `void Taken()`, which mends what a stored game brings as the game takes it in (not what the
// slot screen reads); `static constexpr bool keptWhenLacking = true`, for a part that older saves lack: such a save
// leaves the part as the game held it; and `static constexpr bool keptOnNewGame = true`, for values that a new game in
// the slot does not start afresh.
class SlotParts {
public:
    static constexpr std::size_t none = std::numeric_limits<std::size_t>::max();

    template <class Part>
    static bool Add() {
        if (index<Part> != none) return false;
        SlotPartKind kind{.type = &TypeOf<Part>(), .value = &ValueTypeOf<Part>()};
        if constexpr (requires(Part & part) { part.Taken(); }) {
            kind.taken = [](void* part) { static_cast<Part*>(part)->Taken(); };
        }
        if constexpr (requires { Part::keptWhenLacking; }) kind.keptWhenLacking = Part::keptWhenLacking;
        if constexpr (requires { Part::keptOnNewGame; }) kind.keptOnNewGame = Part::keptOnNewGame;
        index<Part> = AddKind(std::move(kind));
        return true;
    }
    // For a test's own part: records made after it hold none.
    template <class Part>
    static void Remove() {
        if (index<Part> == none) return;
        RemoveKind(index<Part>);
        index<Part> = none;
    }

    // Every kind ever added, by the index of its part; a removed one has no type.
    static const std::vector<SlotPartKind>& Kinds();
    // Changes whenever a kind is added or removed.
    static int Generation();

    SlotParts() = default;
    SlotParts(const SlotParts& other);
    SlotParts& operator=(const SlotParts& other);
    SlotParts(SlotParts&&) noexcept = default;
    SlotParts& operator=(SlotParts&&) noexcept = default;

    template <class Part>
    Part& Get() {
        return *static_cast<Part*>(At(IndexOf<Part>()));
    }
    template <class Part>
    const Part& Get() const {
        return *static_cast<const Part*>(At(IndexOf<Part>()));
    }

    // The part of that index, made with its initial values where the record held none.
    void* At(std::size_t kind);
    const void* At(std::size_t kind) const;

private:
    template <class Part>
    static inline std::size_t index = none;  // the index of its kind; none until it is added

    template <class Part>
    static std::size_t IndexOf() {
        if (index<Part> == none) {
            NotAdded(TypeOf<Part>());
            Add<Part>();
        }
        return index<Part>;
    }

    static std::size_t AddKind(SlotPartKind kind);
    static void RemoveKind(std::size_t kind);
    static void NotAdded(const TypeInfo& type);

    std::vector<std::shared_ptr<void>> held;
};

}  // namespace pundo
