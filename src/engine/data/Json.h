#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/data/Node.h"
#include "engine/data/Type.h"

namespace pundo {

// Empty when the text is not JSON.
std::optional<Node> ParseJson(std::string_view text);
std::string WriteJson(const Node& node);

std::string WriteJson(const ValueType& type, const void* value);
bool ReadJson(std::string_view text, const ValueType& type, void* value);

// For a record that is written from several values: what WriteJson makes of one value, whether a field of that type
// is written at all, and what ReadJson reads from a parsed text.
Node StoredNode(const ValueType& type, const void* value);
bool IsStoredType(const ValueType& type);
bool ReadStoredNode(const Node& node, const ValueType& type, void* value);

// Compact, with keys in declared order, enums as numbers, vectors as {"x", "y", "z"} and colours as {"r", "g", ...}.
template <class T>
std::string ToJson(const T& value) {
    return WriteJson(ValueTypeOf<T>(), &value);
}

// False, with the value untouched, when the text is not JSON of the value's outer form. Inside, whatever is missing
// or unreadable keeps the value it had, and unknown keys are ignored.
template <class T>
bool FromJson(std::string_view text, T& value) {
    return ReadJson(text, ValueTypeOf<T>(), &value);
}

}  // namespace pundo
