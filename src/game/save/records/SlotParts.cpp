/*
 * Keeps one program-wide list of part kinds and, in each record, the parts it has come to hold,
 * both indexed by the same number. Parts are made on demand: a mutable record creates the one
 * asked for, while a const record without it lends the kind's shared defaults. Copying a record
 * copies its parts, so the two do not share them.
 */
#include "game/save/records/SlotParts.h"

#include "engine/core/Log.h"

namespace pundo {

namespace {

// Filled by static initialisers, before the application exists; after that only by tests.
std::vector<SlotPartKind>& Added() {
    // Local to the function, so it is constructed at first use, whichever file's static
    // initialiser adds first.
    static std::vector<SlotPartKind> kinds;
    return kinds;
}

int& ChangeCount() {
    static int count = 0;
    return count;
}

std::shared_ptr<void> CopyOf(const SlotPartKind& kind, const void* part) {
    std::shared_ptr<void> copy = kind.value->create();
    kind.value->assign(copy.get(), part);
    return copy;
}

}  // namespace

const std::vector<SlotPartKind>& SlotParts::Kinds() {
    return Added();
}

int SlotParts::Generation() {
    return ChangeCount();
}

std::size_t SlotParts::AddKind(SlotPartKind kind) {
    kind.defaults = kind.value->create();
    Added().push_back(std::move(kind));
    ++ChangeCount();
    return Added().size() - 1;
}

void SlotParts::RemoveKind(std::size_t kind) {
    // The entry stays in place, since erasing it would shift the index of every later kind.
    Added().at(kind).type = nullptr;
    ++ChangeCount();
}

void SlotParts::NotAdded(const TypeInfo& type) {
    Log::Error("The slot record's part {} is used but was never added: its keys are missing from the saves before",
               type.name);
}

SlotParts::SlotParts(const SlotParts& other) {
    *this = other;
}

SlotParts& SlotParts::operator=(const SlotParts& other) {
    if (this == &other) return *this;
    // Built aside first, so a copy that throws leaves `held` as it was.
    std::vector<std::shared_ptr<void>> copies(other.held.size());
    for (std::size_t kind = 0; kind < other.held.size(); ++kind) {
        if (other.held[kind]) copies[kind] = CopyOf(Added()[kind], other.held[kind].get());
    }
    held = std::move(copies);
    return *this;
}

void* SlotParts::At(std::size_t kind) {
    if (held.size() <= kind) held.resize(kind + 1);
    if (!held[kind]) held[kind] = Added().at(kind).value->create();
    return held[kind].get();
}

const void* SlotParts::At(std::size_t kind) const {
    if (kind < held.size() && held[kind]) return held[kind].get();
    return Added().at(kind).defaults.get();
}

}  // namespace pundo
