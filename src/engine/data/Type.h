#pragma once

#include <bit>

#include "engine/data/TypeInfo.h"
#include "engine/data/ValueType.h"

namespace pundo {

// What a type's `static void Describe(Type<T>& type)` fills in. One description serves loading, copying, checking
// and JSON. Calling anything here also registers the type under its name, so there is no list to add it to.
template <class T>
class Type {
public:
    explicit Type(TypeInfo& info) : info(info) {}

    // Takes over the fields and operations of a described base class. Not needed for Component, Asset and the
    // manager bases.
    template <class Parent>
    void Base() {
        Register();
        Inherit<Parent>();
    }

    // The target of a Ref field must be a complete type here.
    template <class Value, class Owner>
    FieldInfo& Field(const char* name, Value Owner::*member) {
        Register();
        // A pointer to a data member is its offset.
        const auto offset = std::bit_cast<std::ptrdiff_t>(static_cast<Value T::*>(member));
        return info.AddField(name, ValueTypeOf<Value>(), offset);
    }

    // A member function with no parameter or one that could be a field. For one with overloads or default
    // arguments give a lambda without captures: [](Door& door, bool open) { door.Set(open); }.
    template <class Function>
    void Operation(const char* name, Function function) {
        Register();
        if constexpr (std::is_member_function_pointer_v<Function>) {
            AddOperation<Function>(name, Signature(function), CallbackBase::KeyOf(function));
        } else {
            AddOperation<Function>(name, LambdaSignature(&Function::operator()), {});
        }
    }

    // For a type that has nothing else to describe.
    void Register() { (void)registered; }

    // Data knows the type by this name in place of its class's: for two classes of one name in different
    // namespaces.
    void Name(std::string name) {
        Register();
        info.name = std::move(name);
    }

    template <class Parent>
    void Inherit() {
        static_assert(std::is_base_of_v<Parent, T> && !std::is_same_v<Parent, T>);
        info.SetBase(TypeOf<Parent>(), std::bit_cast<std::ptrdiff_t>(
                                           static_cast<char T::*>(std::bit_cast<char Parent::*>(std::ptrdiff_t{0}))));
    }

private:
    template <class... Params>
    struct Parameters {};

    template <class Result, class Owner, class... Params>
    static Parameters<Params...> Signature(Result (Owner::*)(Params...)) {
        return {};
    }
    template <class Result, class Owner, class... Params>
    static Parameters<Params...> Signature(Result (Owner::*)(Params...) const) {
        return {};
    }
    template <class Result, class Lambda, class... Params>
    static Parameters<Params...> LambdaSignature(Result (Lambda::*)(T&, Params...) const) {
        return {};
    }

    template <class Function, class... Params>
    void AddOperation(const char* name, Parameters<Params...>, CallbackBase::MethodKey key) {
        static_assert(sizeof...(Params) <= 1, "data can pass one argument at most");
        OperationInfo operation;
        ((operation.parameter = &ValueTypeOf<std::remove_cvref_t<Params>>()), ...);
        operation.method = key;
        operation.invoke = &Invoke<Function, std::remove_cvref_t<Params>...>;
        info.AddOperation(name, operation);
    }

    template <class Function, class... Params>
    static void Invoke(const OperationInfo& operation, Entity& target, [[maybe_unused]] const void* argument) {
        if constexpr (std::is_member_function_pointer_v<Function>) {
            (static_cast<T&>(target).*
             std::bit_cast<Function>(operation.method))(*static_cast<const Params*>(argument)...);
        } else {
            Function{}(static_cast<T&>(target), *static_cast<const Params*>(argument)...);
        }
    }

    static inline const bool registered = TypeRegistry::Add(&TypeOf<T>);

    TypeInfo& info;
};

namespace detail {

template <class Owner>
Owner* DescribeOwner(void (*)(Type<Owner>&));

TypeInfo& NewTypeInfo(const std::type_info& id);

template <class T>
const TypeInfo& BuildTypeInfo() {
    TypeInfo& info = NewTypeInfo(typeid(T));
    if constexpr (std::is_default_constructible_v<T>) {
        if constexpr (std::is_base_of_v<Entity, T>) {
            info.createEntity = []() -> Entity* { return new T(); };
        } else {
            info.createRecord = &CreateValue<T>;
        }
    }

    Type<T> type(info);
    using Describer = std::remove_pointer_t<decltype(DescribeOwner(&T::Describe))>;
    if constexpr (!std::is_same_v<Describer, T>) {
        type.template Inherit<Describer>();
    } else {
        T::Describe(type);
        if constexpr (requires { typename T::DefaultBase; }) {
            if constexpr (!std::is_same_v<typename T::DefaultBase, T>) {
                if (!info.base) type.template Inherit<typename T::DefaultBase>();
            }
        }
    }
    return info;
}

}  // namespace detail

template <class T>
const TypeInfo& TypeOf() {
    static const TypeInfo& info = detail::BuildTypeInfo<T>();
    return info;
}

}  // namespace pundo
