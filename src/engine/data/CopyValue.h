#pragma once

#include <unordered_map>

#include "engine/data/TypeInfo.h"

namespace pundo {

// For each original, the copy that references to it must lead to instead.
using EntityCopies = std::unordered_map<const Entity*, Entity*>;

// Both copy deeply, and only what is described. Of an event they copy the wiring, not the listeners added by code.
void CopyValue(const ValueType& type, const void* from, void* to, const EntityCopies& copies = {});
void CopyFields(const TypeInfo& type, const void* from, void* to, const EntityCopies& copies = {});

}  // namespace pundo
