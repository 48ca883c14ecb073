#pragma once

#include <cstddef>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/Callback.h"

namespace pundo {

struct ValueType;

// One described field of a type.
struct FieldInfo {
    std::string name;
    const ValueType* type = nullptr;
    std::ptrdiff_t offset = 0;  // from the start of the type that lists it
    bool required = false;
    std::string meaning;

    // Data that leaves the field out is an error.
    FieldInfo& Required();
    // Says what a text field, or each text of a list, names ("text", "sound", "item", "quest"), for the data check.
    FieldInfo& Names(std::string_view what);

    void* In(void* record) const { return static_cast<char*>(record) + offset; }
    const void* In(const void* record) const { return static_cast<const char*>(record) + offset; }
};

// An operation that data may call: from an event, a clip or a timeline.
struct OperationInfo {
    std::string name;
    const ValueType* parameter = nullptr;  // null when it takes nothing
    void (*invoke)(const OperationInfo& self, Entity& target, const void* argument) = nullptr;
    CallbackBase::MethodKey method{};
};

// What a type's Describe said about it.
struct TypeInfo {
    std::string name;  // without namespace or enclosing class, unless its description names it
    const std::type_info* id = nullptr;
    const TypeInfo* base = nullptr;
    std::ptrdiff_t baseOffset = 0;
    std::deque<FieldInfo> fields;          // the base's first, then in declared order
    std::deque<OperationInfo> operations;  // its own; FindOperation sees the base's too
    // At most one is set, and neither for an abstract type. Offsets count from dynamic_cast<void*> of an entity.
    Entity* (*createEntity)() = nullptr;
    std::shared_ptr<void> (*createRecord)() = nullptr;
    // Learnt when a component of this type is first sent OnTriggerStay and does nothing with it.
    mutable bool ignoresTriggerStays = false;

    const FieldInfo* FindField(std::string_view fieldName) const;
    const OperationInfo* FindOperation(std::string_view operationName) const;
    bool IsA(const TypeInfo& other) const;
    // A record of this type, seen as one of its described bases.
    void* AsBase(void* record, const TypeInfo& ancestor) const;
    void SetBase(const TypeInfo& newBase, std::ptrdiff_t offset);
    FieldInfo& AddField(const char* fieldName, const ValueType& type, std::ptrdiff_t offset);
    void AddOperation(const char* operationName, OperationInfo operation);
};

// Every type whose Describe is in the program.
struct TypeRegistry {
    // The type of that name among those derived from base (itself included), or null.
    static const TypeInfo* Find(std::string_view name, const TypeInfo& base);
    static const TypeInfo* Find(const std::type_info& id);
    static const std::vector<const TypeInfo*>& All();  // by name
    static bool Add(const TypeInfo& (*typeOf)());
};

// A class's name without namespace or enclosing class.
std::string ShortTypeName(const std::type_info& id);

}  // namespace pundo
