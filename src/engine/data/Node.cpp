/*
 * Builds, searches and converts the nodes of a parsed text. Lookups never throw: Find answers null
 * and operator[] a shared null node, so chained lookups through absent keys reach a converter or
 * AsItems as a null node. The converters check the node's kind or its text, and a mismatch goes
 * through FailExpecting and Fail, which throw a DataError that begins with the node's place.
 */
#include "engine/data/Node.h"

#include <fmt/format.h>

#include <cmath>
#include <limits>

#include "engine/core/Format.h"

namespace pundo {

Node Node::Blank(Kind newKind) const {
    return {.kind = newKind, .file = file, .line = line, .origin = origin};
}

Node Node::WithText(std::string newText) const {
    Node scalar = Blank(Kind::Scalar);
    scalar.text = std::move(newText);
    return scalar;
}

void Node::Add(std::string key, Node value) {
    keys.push_back(std::move(key));
    items.push_back(std::move(value));
}

std::span<const Node> Node::AsItems() const {
    if (IsList()) return items;
    // A null node gives a span of length 0, and a scalar or map gives a span over this very node,
    // so the span must not outlive it.
    return {this, IsNull() ? 0u : 1u};
}

const Node* Node::Find(std::string_view key) const {
    for (std::size_t i = 0; i < keys.size(); ++i) {
        // The first of several equal keys wins, since Add does not look for duplicates. The
        // pointer goes stale when a later Add makes items grow.
        if (keys[i] == key) return &items[i];
    }
    return nullptr;
}

const Node& Node::operator[](std::string_view key) const {
    static const Node nothing;
    const Node* found = Find(key);
    return found ? *found : nothing;
}

const std::string& Node::AsString() const {
    if (!IsScalar()) FailExpecting("a text");
    return text;
}

bool Node::AsBool() const {
    // Only these exact spellings pass; a null node without text fails here too.
    if (text != "true" && text != "false") FailExpecting("true or false");
    return text == "true";
}

int Node::AsInt() const {
    const std::optional<double> number = ParseDouble(text);
    // The range is checked before the cast because converting an out-of-range double to int is
    // undefined. 2147483647 fits, 2147483648 does not, and 3.5 fits but fails the floor test
    // below.
    const bool fits =
        number && *number >= std::numeric_limits<int>::min() && *number <= std::numeric_limits<int>::max();
    if (!fits || *number != std::floor(*number)) FailExpecting("a whole number");
    return static_cast<int>(*number);
}

float Node::AsFloat() const {
    if (const std::optional<float> number = ParseFloat(text)) return *number;
    if (text != "inf" && text != "-inf") FailExpecting("a number");
    return (text == "inf" ? 1 : -1) * std::numeric_limits<float>::infinity();
}

std::string Node::Place() const {
    return file ? fmt::format("{}:{}", *file, line) : "(no file)";
}

void Node::Fail(std::string_view problem) const {
    throw DataError(fmt::format("{}: {}", Place(), problem));
}

void Node::FailExpecting(std::string_view wanted) const {
    const std::string found = IsScalar() ? fmt::format("'{}'", text)
                              : IsList() ? fmt::format("a list of {}", items.size())
                              : IsMap()  ? "a record"
                                         : "nothing";
    Fail(fmt::format("expected {}, found {}", wanted, found));
}

}  // namespace pundo
