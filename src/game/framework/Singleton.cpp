/*
 * Finds, makes and retires the instances behind Manager::Instance(). When a type's slot is empty,
 * its kind's InitializeInstance searches the loaded scenes, then copies a template or makes an
 * empty manager, and fills the slot. A component that wakes by itself claims the slot in OnCreate,
 * so both paths share that one reference. The scene-specific kind also follows scene loads and
 * unloads, and retires once its list no longer allows it.
 */
#include "game/framework/Singleton.h"

#include "engine/data/Resources.h"
#include "game/framework/DontDestroy.h"

namespace pundo {
namespace {

Ref<Component> FindLoaded(const ManagerSlot& slot, Search search) {
    // The cast back from void* is sound only because ManagerSlotOf::Cast converts to Component*
    // before it returns.
    return static_cast<Component*>(Scenes::FindComponent(slot.cast, search));
}

Ref<Component> LoadTemplate(const ManagerSlot& slot) {
    return dynamic_cast<Component*>(Resources::LoadEntity("Managers/" + slot.type().name, slot.cast));
}

Ref<Component> CreateEmpty(const ManagerSlot& slot, const char* nameSuffix) {
    return SceneObject::Create(slot.type().name + nameSuffix)->AddComponent(slot.type());
}

void AttachUnderRoot(const Ref<Component>& manager) {
    if (const Ref<DontDestroy> root = DontDestroy::Instance()) root->AttachObject(manager->Object());
}

// Copies the template, or without one makes an empty manager.
void CreateKept(ManagerSlot& slot, const Ref<Component>& original) {
    const Ref<Component> manager = original ? Instantiate(original) : CreateEmpty(slot, " (Singleton)");
    slot._instance = manager;
    AttachUnderRoot(manager);
}

bool IsAllowed(const Ref<Component>& manager) {
    return manager.As<SingletonSceneSpecificBase>()->IsSingletonAllowed();
}

}  // namespace

void SingletonBase::Describe(Type<SingletonBase>& type) {
    type.Base<Component>();
    type.Field("_attachGOToDontDestroy", &SingletonBase::_attachGOToDontDestroy);
}

Component* SingletonBase::InitializeInstance(ManagerSlot& slot) {
    slot._instance = FindLoaded(slot, Search::Active);
    // Once the shutdown flag is set nothing is made, so Instance() can return null and late
    // callers have to check.
    if (!slot._instance && !slot._isApplicationShuttingDown) CreateKept(slot, LoadTemplate(slot));
    return slot._instance.Get();
}

void SingletonBase::OnCreate() {
    ManagerSlot& slot = InstanceSlot();
    // The first instance keeps the slot. A later one takes its whole object with it and never
    // reaches InitializeAwake.
    if (slot._instance && slot._instance != this) return Destroy(Object());
    slot._instance = this;
    if (_attachGOToDontDestroy) AttachUnderRoot(this);
    InitializeAwake();
}

void SingletonBase::OnDestroy() {
    InstanceSlot()._isApplicationShuttingDown = true;
}

void SingletonSceneSpecificBase::Describe(Type<SingletonSceneSpecificBase>& type) {
    type.Base<SingletonBase>();
    type.Field("scenePermission", &SingletonSceneSpecificBase::scenePermission);
    type.Field("sceneSelection", &SingletonSceneSpecificBase::sceneSelection);
}

bool SingletonSceneSpecificBase::IsSingletonAllowed() const {
    const bool listedSceneLoaded = std::ranges::any_of(
        Scenes::LoadedNames(), [this](const std::string& name) { return Contains(sceneSelection, name); });
    // Allowed when a listed scene is loaded under a white list, or none is under a black list.
    // With "Menu" black-listed and both Menu and Game loaded, true is compared with false and the
    // manager is barred. An empty black list allows every scene, an empty white list none.
    return listedSceneLoaded == (scenePermission == AllowPermissionEnum::WhiteList);
}

Component* SingletonSceneSpecificBase::InitializeInstance(ManagerSlot& slot) {
    if (const Ref<Component> found = FindLoaded(slot, Search::Active)) {
        if (IsAllowed(found)) return (slot._instance = found).Get();
        Destroy(found->Object());
    }
    const Ref<Component> original = LoadTemplate(slot);
    // A barred template is replaced by an empty manager, whose default empty black list allows it
    // everywhere. The shutdown flag is not consulted here, so a retired manager can be made again.
    CreateKept(slot, original && IsAllowed(original) ? original : nullptr);
    return slot._instance.Get();
}

void SingletonSceneSpecificBase::OnCreate() {
    if (!IsSingletonAllowed()) return Retire();
    SingletonBase::OnCreate();
    SubOrUnsubEvent(true);
}

void SingletonSceneSpecificBase::OnDestroy() {
    SubOrUnsubEvent(false);
    SingletonBase::OnDestroy();
}

void SingletonSceneSpecificBase::SubOrUnsubEvent(bool sub) {
    using Self = SingletonSceneSpecificBase;
    if (sub) {
        Scenes::OnLoaded().Add(this, &Self::OnSceneLoadedCallback);
        Scenes::OnUnloaded().Add(this, &Self::OnSceneUnloadedCallback);
    } else {
        Scenes::OnLoaded().Remove(this, &Self::OnSceneLoadedCallback);
        Scenes::OnUnloaded().Remove(this, &Self::OnSceneUnloadedCallback);
    }
}

void SingletonSceneSpecificBase::OnSceneLoadedCallback(const std::string& sceneName, LoadMode mode) {
    // Under a black list the new scene's name alone decides. Under a white list only a replacing
    // load can bar, as an added scene takes no listed one away: with "Town" listed, adding Shop
    // keeps the manager, while replacing Town with Shop retires it.
    const bool barred = scenePermission == AllowPermissionEnum::BlackList
                            ? Contains(sceneSelection, sceneName)
                            : mode == LoadMode::Replace && !IsSingletonAllowed();
    if (barred) Retire();
}

void SingletonSceneSpecificBase::OnSceneUnloadedCallback() {
    // An unload can only shorten the set of loaded scenes, which never newly bars a black-listed
    // manager.
    if (scenePermission == AllowPermissionEnum::WhiteList && !IsSingletonAllowed()) Retire();
}

void SingletonSceneSpecificBase::Retire() {
    // Emptying the slot makes the next Instance() call search afresh instead of returning the
    // retired manager.
    InstanceSlot()._instance = nullptr;
    Destroy(Object());
}

// Inactive objects are searched too, so a manager that is switched off in the scene is used rather
// than doubled. A new one is not put under the DontDestroy root, which leaves it to end with its
// scene.
Component* SceneInstanceBase::InitializeInstance(ManagerSlot& slot) {
    Ref<Component> manager = FindLoaded(slot, Search::WithInactive);
    if (!manager) {
        const Ref<Component> original = LoadTemplate(slot);
        manager = original ? Instantiate(original) : CreateEmpty(slot, " (SceneInstance)");
    }
    return (slot._instance = manager).Get();
}

void SceneInstanceBase::OnCreate() {
    InstanceSlot()._instance = this;
}
void SceneInstanceBase::OnDestroy() {
    InstanceSlot()._instance = nullptr;
}

}  // namespace pundo
