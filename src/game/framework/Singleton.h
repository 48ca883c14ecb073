#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Scenes.h"

// The three kinds of manager. `Manager::Instance()` finds the manager in the scene, else copies the template
// "Managers/<type>", else makes an empty one; `HasInstance()` never makes anything. A manager that overrides OnCreate
// or OnDestroy calls its base's.
namespace pundo {

// The one reference to a manager type's instance.
struct ManagerSlot {
    const TypeInfo& (*type)();
    EntityCast cast;  // gives a manager of the type as a Component
    Ref<Component> _instance;
    bool _isApplicationShuttingDown = false;
};

template <class T>
struct ManagerSlotOf : ManagerSlot {
    ManagerSlotOf() : ManagerSlot{&TypeOf<T>, &Cast} {}
    static void* Cast(Entity* entity) { return static_cast<Component*>(dynamic_cast<T*>(entity)); }
};

class SingletonBase : public Component {
public:
    using DefaultBase = SingletonBase;
    static void Describe(Type<SingletonBase>& type);

protected:
    static Component* InitializeInstance(ManagerSlot& slot);

    virtual ManagerSlot& InstanceSlot() const = 0;
    int WakeOrder() const override { return kManagerWakeOrder; }
    void OnCreate() override;
    void OnDestroy() override;
    // The set-up of the component that became the instance.
    virtual void InitializeAwake() {}

    bool _attachGOToDontDestroy = true;
};

enum class AllowPermissionEnum { BlackList, WhiteList };

class SingletonSceneSpecificBase : public SingletonBase {
public:
    using DefaultBase = SingletonSceneSpecificBase;
    static void Describe(Type<SingletonSceneSpecificBase>& type);

    bool IsSingletonAllowed() const;

protected:
    static Component* InitializeInstance(ManagerSlot& slot);

    void OnCreate() override;
    void OnDestroy() override;

private:
    void SubOrUnsubEvent(bool sub);
    void OnSceneLoadedCallback(const std::string& sceneName, LoadMode mode);
    void OnSceneUnloadedCallback();
    void Retire();

    AllowPermissionEnum scenePermission = AllowPermissionEnum::BlackList;
    std::vector<std::string> sceneSelection;
};

class SceneInstanceBase : public Component {
protected:
    static Component* InitializeInstance(ManagerSlot& slot);

    virtual ManagerSlot& InstanceSlot() const = 0;
    int WakeOrder() const override { return kManagerWakeOrder; }
    void OnCreate() override;
    void OnDestroy() override;
};

// The accessors that the three kinds share.
template <class T, class Kind>
class Manager : public Kind {
public:
    static Ref<T> Instance() {
        ManagerSlot& slot = World<ManagerSlotOf<T>>();
        Component* instance = slot._instance.Get();
        return static_cast<T*>(instance ? instance : Kind::InitializeInstance(slot));
    }
    static bool HasInstance() { return static_cast<bool>(World<ManagerSlotOf<T>>()._instance); }
    // The instance if there is one: `if (auto weather = WeatherSystem::Existing()) weather->Roll();`
    static Ref<T> Existing() { return static_cast<T*>(World<ManagerSlotOf<T>>()._instance.Get()); }

private:
    ManagerSlot& InstanceSlot() const final { return World<ManagerSlotOf<T>>(); }
};

// Kept across scene loads. Once any component of the type has been destroyed, no new one is made.
template <class T>
class Singleton : public Manager<T, SingletonBase> {};

// Kept across scene loads, but only while its list of scenes allows it.
template <class T>
class SingletonSceneSpecific : public Manager<T, SingletonSceneSpecificBase> {};

// Lives and dies with its scene. The last one to wake is the instance.
template <class T>
class SceneInstance : public Manager<T, SceneInstanceBase> {};

}  // namespace pundo
