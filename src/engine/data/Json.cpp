/*
 * Turns described values into Node trees and back, leaving the text itself to ParseJson and to the
 * WriteJson that takes a Node. For writing, ToNode chooses by kind and recurs through the helpers,
 * and records drop the fields that IsStored refuses. For reading, ReadStoredNode hands the parsed
 * tree to a reader that ignores reported mistakes, and turns a thrown DataError into false.
 */
#include "engine/data/Json.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/data/loading/ValueReader.h"

namespace pundo {
namespace {

using Kind = ValueType::Kind;

// Declared ahead because the helpers and ToNode call each other.
Node ToNode(const ValueType& type, const void* value);

// Nothing checks the cast, so T must be the very type that the value's kind stands for.
template <class T>
const T& As(const void* value) {
    return *static_cast<const T*>(value);
}

template <class T>
Node Literal(T value) {
    if constexpr (std::is_floating_point_v<T>) {
        // JSON has no number for NaN, so 0 is stored. Other floats get the shortest digits that
        // read back as the same value.
        if (std::isnan(value)) value = 0;
    }
    return {.kind = Node::Kind::Scalar, .text = fmt::to_string(value)};
}

// A record with one letter for each key.
Node Parts(std::string_view letters, Vec4 parts) {
    // The letters decide how many parts are written: "xy" with (1.5, 2.5, 0, 0) gives
    // {"x":1.5,"y":2.5}, and the zeros that fill up the Vec4 are dropped.
    Node map{.kind = Node::Kind::Map};
    for (std::size_t i = 0; i < letters.size(); ++i) map.Add({letters[i]}, Literal(parts[i]));
    return map;
}

Node ListOf(std::vector<Node> items) {
    return {.kind = Node::Kind::List, .items = std::move(items)};
}

Node CurveToNode(const Curve& curve) {
    std::vector<Node> keys;
    // Each key becomes a pair of time and value, so a key at 0.5 with the value 2.5 is written as
    // [0.5,2.5].
    for (const Curve::Key& key : curve.keys) keys.push_back(ListOf({Literal(key.time), Literal(key.value)}));
    Node map{.kind = Node::Kind::Map};
    map.Add("keys", ListOf(std::move(keys)));
    map.Add("smooth", Literal(curve.smooth));
    return map;
}

Node GradientToNode(const Gradient& gradient) {
    std::vector<Node> keys;
    for (const Gradient::Key& key : gradient.keys) {
        keys.push_back(ListOf({Literal(key.time), Parts("rgba", key.color.ToVec4())}));
    }
    return ListOf(std::move(keys));
}

// References, events and values with a reader of their own mean nothing outside the running game.
bool IsStored(const ValueType& type) {
    if (type.kind == Kind::Reference || type.kind == Kind::Event || type.kind == Kind::Custom) return false;
    // A list of references is refused as a whole. A record is accepted even if it has such fields,
    // as RecordToNode then leaves them out one by one.
    return !type.element || IsStored(type.element());
}

Node RecordToNode(const TypeInfo& type, const void* record, Node map = {.kind = Node::Kind::Map}) {
    for (const FieldInfo& field : type.fields) {
        if (IsStored(*field.type)) map.Add(field.name, ToNode(*field.type, field.In(record)));
    }
    return map;
}

Node SharedToNode(const ValueType& type, const void* shared) {
    const std::type_info* realId = nullptr;
    const void* record = type.getShared(shared, &realId);
    if (!record) return {};
    const TypeInfo& real = RealRecordType(type, *realId);
    Node map{.kind = Node::Kind::Map};
    // The kind is written only when the real type differs from the declared one, so a record
    // without it is of the declared type. It goes in ahead of the fields.
    if (&real != &type.record()) map.Add("kind", map.WithText(real.name));
    return RecordToNode(real, record, std::move(map));
}

Node ItemsToNode(const ValueType& type, void* items) {
    Node node{.kind = type.key ? Node::Kind::Map : Node::Kind::List};
    for (std::size_t i = 0; i < type.size(items); ++i) {
        // Only the text of the key's node is kept, since JSON keys are strings: the int key 7
        // becomes "7".
        if (type.key) node.keys.push_back(ToNode(type.key(), type.keyAt(items, i)).text);
        node.items.push_back(ToNode(type.element(), type.at(items, i)));
    }
    return node;
}

Node ToNode(const ValueType& type, const void* value) {
    switch (type.kind) {
        case Kind::Bool: return Literal(As<bool>(value));
        case Kind::Int: return Literal(As<int>(value));
        case Kind::Enum: return Literal(EnumNumber(value));
        case Kind::Int64: return Literal(As<std::int64_t>(value));
        case Kind::Float: return Literal(As<float>(value));
        case Kind::Double: return Literal(As<double>(value));
        // The quoted mark keeps a string such as "12" or "true" from being written as a bare
        // number or truth value.
        case Kind::String: return {.kind = Node::Kind::Scalar, .text = As<std::string>(value), .quoted = true};
        case Kind::Vec2: return Parts("xy", Vec4(As<Vec2>(value), 0, 0));
        case Kind::Vec3: return Parts("xyz", Vec4(As<Vec3>(value), 0));
        case Kind::Vec4: return Parts("xyzw", As<Vec4>(value));
        case Kind::Quat: {
            const Quat& rotation = As<Quat>(value);
            return Parts("xyzw", {rotation.x, rotation.y, rotation.z, rotation.w});
        }
        case Kind::Color: return Parts("rgba", As<Color>(value).ToVec4());
        case Kind::Curve: return CurveToNode(As<Curve>(value));
        case Kind::Gradient: return GradientToNode(As<Gradient>(value));
        case Kind::Record: return RecordToNode(type.record(), value);
        case Kind::Shared: return SharedToNode(type, value);
        case Kind::List:
        case Kind::Map: return ItemsToNode(type, const_cast<void*>(value));
        case Kind::Optional:
            // An empty optional becomes null, which ReadStoredNode accepts for this kind.
            return type.size(value) ? ToNode(type.element(), type.at(const_cast<void*>(value), 0)) : Node();
        case Kind::Node: return As<Node>(value);
        // Records skip fields of these kinds, so this serves a value that is passed in by itself,
        // which becomes null.
        case Kind::Reference:
        case Kind::Event:
        case Kind::Custom: break;
    }
    return {};
}

// Stored text may come from an older or newer version, so whatever cannot be read is passed over.
class StoredValueReader final : public ValueReader {
public:
    StoredValueReader() { authored = false; }

private:
    void Report(const DataError&) override {}
};

}  // namespace

std::string WriteJson(const ValueType& type, const void* value) {
    return WriteJson(ToNode(type, value));
}

bool ReadJson(std::string_view text, const ValueType& type, void* value) {
    const std::optional<Node> node = ParseJson(text);
    // When the text does not parse, the reader is never started and the value stays as it was.
    return node && ReadStoredNode(*node, type, value);
}

Node StoredNode(const ValueType& type, const void* value) {
    return ToNode(type, value);
}

bool IsStoredType(const ValueType& type) {
    return IsStored(type);
}

bool ReadStoredNode(const Node& node, const ValueType& type, void* value) {
    // Null is how an empty optional or shared record is written, so it is valid for those two. For
    // other types it counts as a failure, found before the value is touched.
    if (node.IsNull() && type.kind != Kind::Optional && type.kind != Kind::Shared) return false;
    try {
        // Each call uses a fresh reader, so nothing carries over from an earlier one. Exceptions
        // other than DataError pass through to the caller.
        StoredValueReader().Read(node, type, value);
    } catch (const DataError&) {
        return false;
    }
    return true;
}

}  // namespace pundo
