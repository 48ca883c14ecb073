#pragma once

#include "engine/data/Node.h"
#include "engine/data/Type.h"

namespace pundo {

// Reads data into anything that could be a field. References can lead to resources, but not to scene objects.
// Throws a DataError at the first mistake.
void ReadValue(const Node& node, const ValueType& type, void* value);

// For a FromNode: ReadValue<Color>(node["tint"], kWhite). A null node gives the fallback.
template <class T>
T ReadValue(const Node& node, T fallback = T()) {
    ReadValue(node, ValueTypeOf<T>(), &fallback);
    return fallback;
}

}  // namespace pundo
