/*
 * Reads each value with a temporary ValueReader made for that call alone.
 */
#include "engine/data/ReadValue.h"

#include "engine/data/loading/ValueReader.h"

namespace pundo {

void ReadValue(const Node& node, const ValueType& type, void* value) {
    ValueReader().Read(node, type, value);
}

}  // namespace pundo
