/*
 * Describes the C++ types of fields to code that sees them only as void pointers. ValueTypeOf<T>()
 * returns a constant table, which the matching ValueTraits<T>::Make() builds at compile time:
 * BasicType sets the kind and the functions to create and assign, and composite kinds add access
 * to their elements, keys or records. Callers go down into nested types through the getters. They
 * must look at the kind first, since functions that a kind does not use stay null.
 */
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Curve.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Event.h"
#include "engine/core/Lists.h"
#include "engine/core/Math.h"

namespace pundo {

struct Node;
struct TypeInfo;
// Only declared here, as the traits merely take its address; the definition in Type.h builds the
// description at its first call.
template <class T>
const TypeInfo& TypeOf();

// What readers, writers and the copier need to know about the C++ type of a field.
struct ValueType {
    // clang-format off
    enum class Kind {
        Bool, Int, Int64, Float, Double, String, Vec2, Vec3, Vec4, Quat, Color, Curve, Gradient,
        Enum,       // an int-sized enum class
        Record,     // a plain class with a Describe
        List,       // std::vector, or std::deque for bools
        Optional,   // std::optional: a list of none or one
        Map,        // OrderedMap: a list of entries, each with a key
        Shared,     // std::shared_ptr to a record, or to one of the kinds derived from it
        Reference,  // a Ref, to be handled as RefBase
        Event,      // an Event, to be handled as EventBase
        Node,       // the data as it was written
        Custom,     // a class with `static T FromNode(const Node&)`; it holds no reference that a copy must remap
    };
    // clang-format on
    using Getter = const ValueType& (*)();

    Kind kind;
    // Makes a default value, whose shared_ptr knows how to delete it as its real type.
    std::shared_ptr<void> (*create)() = nullptr;
    // Both pointers must lead to live objects of exactly this type, since neither is checked.
    void (*assign)(void* to, const void* from) = nullptr;

    const EnumInfo& (*enumInfo)() = nullptr;
    const TypeInfo& (*record)() = nullptr;  // Record, Shared

    // Getters are functions rather than pointers to finished tables, so a record can hold a list
    // of its own type without its table needing itself while it is built.
    Getter element = nullptr;  // List, Optional, Map; for an Event its first argument, if data can take it
    Getter key = nullptr;      // Map
    std::size_t (*size)(const void* list) = nullptr;
    void (*resize)(void* list, std::size_t size) = nullptr;
    // The address holds only until the container is resized or replaced.
    void* (*at)(void* list, std::size_t index) = nullptr;
    void* (*keyAt)(void* map, std::size_t index) = nullptr;

    // Shared: the whole record held (null if none) with its real type, and a way to hold another, given as the base.
    void* (*getShared)(const void* shared, const std::type_info** realType) = nullptr;
    void (*setShared)(void* shared, std::shared_ptr<void> base) = nullptr;

    EntityCast cast = nullptr;               // Reference
    const std::type_info* target = nullptr;  // Reference

    // Custom; also a Record that has a FromNode, which then reads whatever is not written as a map.
    void (*fromNode)(void* value, const Node& node) = nullptr;
};

namespace detail {

// Left empty on purpose: a type without a specialisation has no Make, which is what Describable
// tests.
template <class T>
struct ValueTraits {};

template <class T>
concept Describable = requires {
    ValueTraits<T>::Make();
};

}  // namespace detail

template <class T>
const ValueType& ValueTypeOf() {
    static_assert(detail::Describable<T>, "this type cannot be a field: give it a Describe or a FromNode");
    // One object per type for the whole program, so its address can stand for the type, as
    // WiredCall::Invoke relies on.
    static constexpr ValueType type = detail::ValueTraits<T>::Make();
    return type;
}

namespace detail {

std::shared_ptr<void> OwnValue(void* value, void (*destroy)(void*));

template <class T>
std::shared_ptr<void> CreateValue() {
    // The parentheses value-initialise, so a plain int starts at 0 rather than undefined. The
    // lambda captures nothing and therefore converts to the plain function pointer that OwnValue
    // takes.
    return OwnValue(new T(), [](void* value) { delete static_cast<T*>(value); });
}

template <class T>
void AssignValue(void* to, const void* from) {
    *static_cast<T*>(to) = *static_cast<const T*>(from);
}

template <class T>
constexpr ValueType BasicType(ValueType::Kind kind) {
    return {.kind = kind, .create = &CreateValue<T>, .assign = &AssignValue<T>};
}

template <class T, ValueType::Kind kind>
struct BasicTraits {
    static constexpr ValueType Make() { return BasicType<T>(kind); }
};

// clang-format off
template <> struct ValueTraits<bool> : BasicTraits<bool, ValueType::Kind::Bool> {};
template <> struct ValueTraits<int> : BasicTraits<int, ValueType::Kind::Int> {};
template <> struct ValueTraits<std::int64_t> : BasicTraits<std::int64_t, ValueType::Kind::Int64> {};
template <> struct ValueTraits<float> : BasicTraits<float, ValueType::Kind::Float> {};
template <> struct ValueTraits<double> : BasicTraits<double, ValueType::Kind::Double> {};
template <> struct ValueTraits<std::string> : BasicTraits<std::string, ValueType::Kind::String> {};
template <> struct ValueTraits<Vec2> : BasicTraits<Vec2, ValueType::Kind::Vec2> {};
template <> struct ValueTraits<Vec3> : BasicTraits<Vec3, ValueType::Kind::Vec3> {};
template <> struct ValueTraits<Vec4> : BasicTraits<Vec4, ValueType::Kind::Vec4> {};
template <> struct ValueTraits<Quat> : BasicTraits<Quat, ValueType::Kind::Quat> {};
template <> struct ValueTraits<Color> : BasicTraits<Color, ValueType::Kind::Color> {};
template <> struct ValueTraits<Curve> : BasicTraits<Curve, ValueType::Kind::Curve> {};
template <> struct ValueTraits<Gradient> : BasicTraits<Gradient, ValueType::Kind::Gradient> {};
// clang-format on

template <class T>
requires std::is_same_v<T, Node>
struct ValueTraits<T> : BasicTraits<T, ValueType::Kind::Node> {
};

template <class T>
requires std::is_enum_v<T>
struct ValueTraits<T> {
    // Stores only the function for the names, which are thus not looked up until someone calls
    // enumInfo.
    static constexpr ValueType Make() {
        ValueType type = BasicType<T>(ValueType::Kind::Enum);
        type.enumInfo = &EnumInfoOf<T>;
        return type;
    }
};

// An inherited Describe satisfies this too; BuildTypeInfo then works out which class declares it.
// An overloaded Describe would not, as its address is ambiguous.
template <class T>
concept HasDescribe = requires {
    &T::Describe;
};
template <class T>
concept HasFromNode = requires(const Node& node) {
    T::FromNode(node);
};

// Entities are left out, so a field cannot hold one by value; it refers to one through a Ref.
template <class T>
requires((HasDescribe<T> || HasFromNode<T>)&&!std::is_base_of_v<Entity, T>) struct ValueTraits<T> {
    static constexpr ValueType Make() {
        // Describe decides the kind when a class has both functions, and FromNode is then stored
        // beside the record description.
        ValueType type = BasicType<T>(HasDescribe<T> ? ValueType::Kind::Record : ValueType::Kind::Custom);
        if constexpr (HasDescribe<T>) type.record = &TypeOf<T>;
        if constexpr (HasFromNode<T>) {
            // The whole value is replaced by what FromNode returns, so nothing of the earlier
            // value is merged in.
            type.fromNode = [](void* value, const Node& node) { *static_cast<T*>(value) = T::FromNode(node); };
        }
        return type;
    }
};

template <class List>
struct ListTraits {
    static constexpr ValueType Make() {
        ValueType type = BasicType<List>(ValueType::Kind::List);
        type.element = &ValueTypeOf<typename List::value_type>;
        type.size = [](const void* list) { return static_cast<const List*>(list)->size(); };
        // Shrinking drops elements from the end and keeps the rest; growing appends default ones.
        type.resize = [](void* list, std::size_t size) { static_cast<List*>(list)->resize(size); };
        // The index is not checked and must be below size.
        type.at = [](void* list, std::size_t index) -> void* { return &(*static_cast<List*>(list))[index]; };
        return type;
    }
};

template <class T>
struct ValueTraits<std::vector<T>> : ListTraits<std::vector<T>> {
    static_assert(!std::is_same_v<T, bool>, "use std::deque<bool>: packed bits have no address");
};

template <class T>
struct ValueTraits<std::deque<T>> : ListTraits<std::deque<T>> {};

template <class T>
struct ValueTraits<std::optional<T>> {
    using Optional = std::optional<T>;

    static constexpr ValueType Make() {
        ValueType type = BasicType<Optional>(ValueType::Kind::Optional);
        type.element = &ValueTypeOf<T>;
        // has_value converts to 0 or 1, which lets an optional be walked like a list.
        type.size = [](const void* value) -> std::size_t { return static_cast<const Optional*>(value)->has_value(); };
        // Any size above 0 means one value. A value already present is kept, so resizing from 1 to
        // 1 does not reset it.
        type.resize = [](void* value, std::size_t size) {
            Optional& optional = *static_cast<Optional*>(value);
            if (size == 0) {
                optional.reset();
            } else if (!optional) {
                optional = T();
            }
        };
        // The index is ignored, and the optional must hold a value: call resize with 1 first.
        type.at = [](void* value, std::size_t) -> void* { return &**static_cast<Optional*>(value); };
        return type;
    }
};

template <class Key, class Value>
struct ValueTraits<OrderedMap<Key, Value>> {
    using Map = OrderedMap<Key, Value>;

    static constexpr ValueType Make() {
        ValueType type = BasicType<Map>(ValueType::Kind::Map);
        type.key = &ValueTypeOf<Key>;
        type.element = &ValueTypeOf<Value>;
        type.size = [](const void* map) { return static_cast<const Map*>(map)->size(); };
        // Works on the entries directly, so new ones begin with a default key and value. Growing
        // an empty map to 3 gives three equal keys until the caller writes each through keyAt.
        type.resize = [](void* map, std::size_t size) { static_cast<Map*>(map)->entries.resize(size); };
        type.at = [](void* map, std::size_t index) -> void* { return &static_cast<Map*>(map)->entries[index].second; };
        type.keyAt = [](void* map, std::size_t index) -> void* {
            return &static_cast<Map*>(map)->entries[index].first;
        };
        return type;
    }
};

template <class T>
struct ValueTraits<std::shared_ptr<T>> {
    using Shared = std::shared_ptr<T>;

    // A created value is an empty shared_ptr, not a record; setShared gives it one.
    static constexpr ValueType Make() {
        ValueType type = BasicType<Shared>(ValueType::Kind::Shared);
        type.record = &TypeOf<T>;
        // realType is written only when a record is held, so it must not be read after a null
        // result.
        type.getShared = [](const void* shared, const std::type_info** realType) -> void* {
            T* record = static_cast<const Shared*>(shared)->get();
            if (!record) return nullptr;
            *realType = &typeid(*record);
            // Gives the start of the most derived object, which can differ from the address of its
            // T part and matches the type reported in realType.
            if constexpr (std::is_polymorphic_v<T>) return dynamic_cast<void*>(record);
            return record;
        };
        // The cast from void adjusts nothing, so base must already point at the T part of the
        // record. For a derived record that is the address AsBase yields, not always its start.
        type.setShared = [](void* shared, std::shared_ptr<void> base) {
            *static_cast<Shared*>(shared) = std::static_pointer_cast<T>(base);
        };
        return type;
    }
};

template <class T>
struct ValueTraits<Ref<T>> {
    static constexpr ValueType Make() {
        ValueType type = BasicType<Ref<T>>(ValueType::Kind::Reference);
        // The cast turns a plain Entity pointer into the pointer that Bind expects for this target
        // type.
        type.cast = &CastEntity<T>;
        type.target = &typeid(T);
        return type;
    }
};

template <class T>
constexpr bool kIsRef = false;
template <class T>
constexpr bool kIsRef<Ref<T>> = true;

template <class... Args>
struct ValueTraits<Event<Args...>> {
    // The void default serves an event without arguments, and the unnamed pack swallows the
    // arguments after the first: Event<int, float> is described by its int alone.
    template <class First = void, class...>
    static constexpr ValueType::Getter FirstArgument() {
        using Plain = std::remove_cvref_t<First>;
        if constexpr (kIsRef<Plain>) {
            // Every Ref argument is described as Ref<Entity>, whatever its target.
            return &ValueTypeOf<Ref<Entity>>;
        } else if constexpr (Describable<Plain>) {
            // References and const are stripped first, so a const std::string& argument is
            // described as std::string.
            return &ValueTypeOf<Plain>;
        } else {
            // Data cannot take this argument, or there is none, and the event's element stays
            // null.
            return nullptr;
        }
    }

    static constexpr ValueType Make() {
        ValueType type = BasicType<Event<Args...>>(ValueType::Kind::Event);
        type.element = FirstArgument<Args...>();
        return type;
    }
};

}  // namespace detail
}  // namespace pundo
