#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>

namespace pundo {

class Entity;

namespace detail {
struct Slot {
    Entity* entity;
    std::uint32_t generation;
    std::uint32_t nextFree;
};
// Generations only ever rise, so a reference left over from an earlier application stays empty.
extern Slot* slots;
[[noreturn]] void ThrowEmptyRef(const char* where);
}  // namespace detail

// Names an entity by its slot and the slot's generation.
struct Handle {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;

    bool IsAlive() const { return detail::slots[slot].generation == generation; }
    Entity* Get() const { return IsAlive() ? detail::slots[slot].entity : nullptr; }
    bool operator==(const Handle&) const = default;
};

// Anything that a Ref can point at and that can own a listener: objects, components, assets and systems.
class Entity {
public:
    Entity();
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;
    virtual ~Entity();

    Handle GetHandle() const { return handle; }
    // Where to find it, for the log.
    virtual std::string Path() const;

protected:
    // Empties every reference to this entity, ahead of its deletion.
    void Expire();

private:
    Handle handle;
};

// What all references share, for code that handles them without knowing their type.
class RefBase {
public:
    explicit operator bool() const { return handle.IsAlive(); }
    Entity* GetEntity() const { return handle.Get(); }
    Handle GetHandle() const { return handle; }
    // The target is the entity seen as the reference's type.
    void Bind(Entity* entity, void* target) {
        handle = target ? entity->GetHandle() : Handle{};
        pointer = target;
    }

protected:
    void* pointer = nullptr;
    Handle handle;
};

// The only way to keep an object, component or asset. It tests false once the target is destroyed, and using it
// then throws. T may be an interface, and need only be declared where the reference is merely held.
template <class T>
class Ref : public RefBase {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) {
        if constexpr (std::is_base_of_v<Entity, T>) {
            Bind(target, target);
        } else {
            Bind(dynamic_cast<Entity*>(target), target);
        }
    }
    Ref(T& target) : Ref(&target) {}
    template <class U, class = decltype(std::declval<void (&)(T*)>()(std::declval<U*>()))>
    Ref(const Ref<U>& other) {
        T* target = other.Get();
        Bind(other.GetEntity(), target);
    }

    // Null when empty. For use on the spot; never keep the pointer.
    T* Get() const { return handle.IsAlive() ? static_cast<T*>(pointer) : nullptr; }
    T* operator->() const {
        if (!handle.IsAlive()) detail::ThrowEmptyRef(__PRETTY_FUNCTION__);
        return static_cast<T*>(pointer);
    }
    T& operator*() const { return *operator->(); }

    // The same target as a U; empty when it is none.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(GetEntity());
    }

    // All empty references are equal.
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return GetEntity() == other.GetEntity();
    }
    bool operator==(const T* other) const { return Get() == other; }
};

// Gives the entity as some type, or null when it is not one.
using EntityCast = void* (*)(Entity*);

template <class T>
void* CastEntity(Entity* entity) {
    return dynamic_cast<T*>(entity);
}

}  // namespace pundo
