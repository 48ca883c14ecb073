/*
 * Keeps the descriptions of types and answers lookups by name and by type id. Before main,
 * TypeRegistry::Add only collects functions; the first call of All runs them, and each builds its
 * TypeInfo through NewTypeInfo and sorts into the list by name. Both Find functions go through All
 * first, so they see every type announced so far. WiredCall::Invoke uses the resulting operations
 * to call a target with a constant or an event's argument.
 */
#include "engine/data/TypeInfo.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <typeindex>
#include <unordered_map>

#include "engine/data/Type.h"

namespace pundo {
namespace {

// Types announce themselves before main and are described at the first lookup. None of this changes afterwards,
// so it is shared by all applications of a process.
struct Registry {
    std::vector<const TypeInfo& (*)()> announced;
    // A deque, because byName, byId and the references handed out by TypeOf point at its elements,
    // which must not move as more are added.
    std::deque<TypeInfo> infos;
    std::vector<const TypeInfo*> byName;
    std::unordered_map<std::type_index, const TypeInfo*> byId;
};

// A local static is made at its first use, so Add can run from the static initialisers of other
// source files in whatever order they come.
Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

bool IsReference(const ValueType& type) {
    return type.kind == ValueType::Kind::Reference;
}

// The event's argument as the operation's parameter, where the two differ.
std::shared_ptr<void> Convert(const ValueType& from, const void* argument, const ValueType& to) {
    // Starts from a default value of the operation's parameter type and fills it in. Two
    // conversions exist: reference to reference, where the parameter's own cast is applied to the
    // entity, and int to float, so 3 becomes 3.0f. Other pairs throw.
    std::shared_ptr<void> converted = to.create();
    if (IsReference(from) && IsReference(to)) {
        Entity* entity = static_cast<const RefBase*>(argument)->GetEntity();
        static_cast<RefBase*>(converted.get())->Bind(entity, to.cast(entity));
    } else if (from.kind == ValueType::Kind::Int && to.kind == ValueType::Kind::Float) {
        *static_cast<float*>(converted.get()) = static_cast<float>(*static_cast<const int*>(argument));
    } else {
        throw std::logic_error("the event's argument does not fit the wired operation");
    }
    return converted;
}

}  // namespace

void WiredCall::Invoke(const ValueType* argumentType, const void* argument) const {
    Entity* entity = target.GetEntity();
    // A call whose target is gone, or that has no operation, does nothing.
    if (!entity || !operation) return;
    Guarded(entity, [&] {
        // A constant wired in the data takes precedence over the event's argument. Holding it in a
        // shared_ptr also keeps a converted value alive until the operation returns.
        std::shared_ptr<void> value = constant;
        if (operation->parameter && !value) {
            if (!argumentType || !argument) throw std::logic_error(operation->name + " needs an argument");
            // Comparing addresses is enough to compare types, since ValueTypeOf keeps a single
            // description for each type.
            if (argumentType != operation->parameter) value = Convert(*argumentType, argument, *operation->parameter);
        }
        operation->invoke(*operation, *entity, value ? value.get() : argument);
    });
}

FieldInfo& FieldInfo::Required() {
    required = true;
    return *this;
}

FieldInfo& FieldInfo::Names(std::string_view what) {
    meaning = what;
    return *this;
}

const FieldInfo* TypeInfo::FindField(std::string_view fieldName) const {
    return FindBy(fields, &FieldInfo::name, fieldName);
}

const OperationInfo* TypeInfo::FindOperation(std::string_view operationName) const {
    const OperationInfo* own = FindBy(operations, &OperationInfo::name, operationName);
    // The type's own operation hides one of the same name in a base.
    return own || !base ? own : base->FindOperation(operationName);
}

bool TypeInfo::IsA(const TypeInfo& other) const {
    return this == &other || (base && base->IsA(other));
}

void* TypeInfo::AsBase(void* record, const TypeInfo& ancestor) const {
    if (this == &ancestor) return record;
    // Adds one base offset per step up the chain. With offsets 8 and 16, the grandparent lies 24
    // bytes into the record; a type that is not an ancestor gives null.
    return base ? base->AsBase(static_cast<char*>(record) + baseOffset, ancestor) : nullptr;
}

void TypeInfo::SetBase(const TypeInfo& newBase, std::ptrdiff_t offset) {
    base = &newBase;
    baseOffset = offset;
    // Going backwards while inserting at the front keeps the base's order: base fields a, b and
    // own field c end as a, b, c. A name the type already has is skipped, so its own field wins. A
    // base field at offset 4 in a base at offset 8 is listed at 12.
    for (auto field = newBase.fields.rbegin(); field != newBase.fields.rend(); ++field) {
        if (!FindField(field->name)) fields.emplace_front(*field).offset += offset;
    }
}

FieldInfo& TypeInfo::AddField(const char* fieldName, const ValueType& type, std::ptrdiff_t offset) {
    // The reference stays valid while further fields are added at either end of the deque, which
    // lets a description chain Required and Names onto it.
    return fields.emplace_back(FieldInfo{.name = fieldName, .type = &type, .offset = offset});
}

void TypeInfo::AddOperation(const char* operationName, OperationInfo operation) {
    operation.name = operationName;
    operations.push_back(std::move(operation));
}

const TypeInfo* TypeRegistry::Find(std::string_view name, const TypeInfo& base) {
    // Relies on All being sorted by name. Several types can share a name, and the first one
    // derived from base is taken.
    for (const TypeInfo* type : std::ranges::equal_range(All(), name, std::less<>{}, &TypeInfo::name)) {
        if (type->IsA(base)) return type;
    }
    return nullptr;
}

const TypeInfo* TypeRegistry::Find(const std::type_info& id) {
    // Describes the announced types, which fills byId as a side effect.
    All();
    const auto found = TheRegistry().byId.find(id);
    return found == TheRegistry().byId.end() ? nullptr : found->second;
}

const std::vector<const TypeInfo*>& TypeRegistry::All() {
    Registry& registry = TheRegistry();
    if (!registry.announced.empty()) {
        // The list is emptied before the functions run, so a nested call of All would not run them
        // again. Sorting waits until all have run, because a description may replace its type's
        // name.
        for (const auto typeOf : std::exchange(registry.announced, {})) registry.byName.push_back(&typeOf());
        std::ranges::stable_sort(registry.byName, {}, &TypeInfo::name);
    }
    return registry.byName;
}

bool TypeRegistry::Add(const TypeInfo& (*typeOf)()) {
    TheRegistry().announced.push_back(typeOf);
    return true;
}

std::string ShortTypeName(const std::type_info& id) {
    char* demangled = abi::__cxa_demangle(id.name(), nullptr, nullptr, nullptr);
    const std::string name = demangled ? demangled : id.name();
    std::free(demangled);
    // The search for the scope ends at the first template bracket, so "a::Box<b::Item>" becomes
    // "Box<b::Item>" and not "Item>". Without a bracket the whole name is searched.
    const std::size_t scope = name.rfind("::", name.find('<'));
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

TypeInfo& detail::NewTypeInfo(const std::type_info& id) {
    TypeInfo& info = TheRegistry().infos.emplace_back();
    info.name = ShortTypeName(id);
    info.id = &id;
    // The type can be found by id before its description has been filled in.
    TheRegistry().byId[id] = &info;
    return info;
}

std::shared_ptr<void> detail::OwnValue(void* value, void (*destroy)(void*)) {
    return {value, destroy};
}

}  // namespace pundo
