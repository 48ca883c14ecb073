#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/data/Type.h"

namespace pundo {

class Component;
struct Scene;

// Whether a search looks at inactive objects too. No search finds what is about to be destroyed.
enum class Search { Active, WithInactive };

// A named thing in a scene, with a place, children and components.
class SceneObject final : public Entity {
public:
    static void Describe(Type<SceneObject>& type);

    // An empty, active object under the parent, or in the active scene.
    static Ref<SceneObject> Create(std::string name, Ref<SceneObject> parent = {});
    // An object in no scene. Nothing in its tree wakes until it is moved into one. Templates are such trees.
    static Ref<SceneObject> CreateDormant(std::string name);

    const std::string& Name() const { return name; }
    void SetName(std::string newName) { name = std::move(newName); }
    std::string Path() const override;
    const std::string& Tag() const { return tag; }
    void SetTag(std::string newTag) { tag = std::move(newTag); }
    int Layer() const { return layer; }
    void SetLayer(int newLayer);
    void SetLayerWithChildren(int newLayer);

    // The object's own flag, and whether it and all above it are on and in a scene.
    bool IsActiveSelf() const { return activeSelf; }
    bool IsActive() const { return active; }
    void SetActive(bool on);
    // Its destruction, or that of an object above it, has been asked for.
    bool IsDoomed() const;
    bool IsDormant() const;
    Scene& GetScene() const;

    Ref<SceneObject> Parent() const { return parent; }
    Ref<SceneObject> Root();
    // Without a parent the object goes to the top of its scene.
    void SetParent(Ref<SceneObject> newParent, bool keepWorldPose = true);
    // True for the object itself too.
    bool IsWithin(const SceneObject& ancestor) const;
    int ChildCount() const { return static_cast<int>(children.size()); }
    Ref<SceneObject> Child(int index) const;  // throws when there is none
    // A copy, so the tree may change while it is walked.
    std::vector<Ref<SceneObject>> Children() const;
    // By a path of names such as "Arm/Hand", inactive children included.
    Ref<SceneObject> FindChild(std::string_view path) const;
    // The first object of that name anywhere below, inactive ones included.
    Ref<SceneObject> FindDescendant(std::string_view descendantName) const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);  // clamped
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    Vec3 LocalPosition() const { return localPosition; }
    Quat LocalRotation() const { return localRotation; }
    Vec3 LocalEuler() const { return ToEuler(localRotation); }
    Vec3 LocalScale() const { return localScale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalEuler(Vec3 angles) { SetLocalRotation(FromEuler(angles)); }
    void SetLocalScale(Vec3 scale);
    void SetLocalPose(Vec3 position, Quat rotation);

    Vec3 Position() const;
    Quat Rotation() const;
    Vec3 Euler() const { return ToEuler(Rotation()); }
    Vec3 WorldScale() const;  // exact unless a turned child has an unevenly scaled parent
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetEuler(Vec3 angles) { SetRotation(FromEuler(angles)); }
    void SetPose(Vec3 position, Quat rotation);
    void LookAt(Vec3 point, Vec3 up = kUp);
    // Turns about the object's own axes.
    void Rotate(Vec3 eulerAngles) { SetLocalRotation(localRotation * FromEuler(eulerAngles)); }
    Vec3 Forward() const { return Rotation() * kForward; }
    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    const Mat4& WorldMatrix() const;
    Vec3 PointToWorld(Vec3 localPoint) const;
    Vec3 PointToLocal(Vec3 worldPoint) const;
    Vec3 DirectionToWorld(Vec3 direction) const { return Rotation() * direction; }
    Vec3 DirectionToLocal(Vec3 direction) const { return Inverse(Rotation()) * direction; }
    // Differs whenever the world pose may have changed since it was last asked for.
    unsigned PoseVersion() const;

    // On an active object the component wakes at once.
    template <class T>
    Ref<T> Add() {
        return static_cast<T*>(&AddComponent(TypeOf<T>()));
    }
    // Lets the caller fill the component in before it wakes.
    template <class T, class SetUp>
    Ref<T> Add(SetUp setUp) {
        T& component = static_cast<T&>(AttachComponent(TypeOf<T>()));
        setUp(component);
        WakeComponent(component);
        return component;
    }
    template <class T>
    Ref<T> GetOrAdd() {
        const Ref<T> existing = Get<T>();
        return existing ? existing : Add<T>();
    }
    Component& AddComponent(const TypeInfo& type);

    // T is a component type, a base class or an interface. The searches include the object itself.
    template <class T>
    Ref<T> Get() const {
        return static_cast<T*>(FindComponent(&CastEntity<T>, Reach::Self, Search::WithInactive));
    }
    template <class T>
    Ref<T> GetInChildren(Search search = Search::Active) const {
        return static_cast<T*>(FindComponent(&CastEntity<T>, Reach::Down, search));
    }
    template <class T>
    Ref<T> GetInParents(Search search = Search::WithInactive) const {
        return static_cast<T*>(FindComponent(&CastEntity<T>, Reach::Up, search));
    }
    // The same as Get for a final class, found by the type alone and without a reference, for the engine's own walks.
    template <class T>
    T* GetFinal() const {
        static_assert(std::is_final_v<T>);
        return static_cast<T*>(FindOfType(TypeOf<T>()));
    }
    template <class T>
    std::vector<Ref<T>> GetAll() const {
        return Typed<T>(FindComponents(&CastEntity<T>, Reach::Self, Search::WithInactive));
    }
    template <class T>
    std::vector<Ref<T>> GetAllInChildren(Search search = Search::Active) const {
        return Typed<T>(FindComponents(&CastEntity<T>, Reach::Down, search));
    }

    // True once every component here has shown that it ignores OnTriggerStay. Attaching one that may not clears it.
    bool IgnoresTriggerStays() const { return ignoresTriggerStays; }
    void MarkIgnoresTriggerStays() { ignoresTriggerStays = true; }

    // For the engine's own walks, during which no game code runs.
    const std::vector<SceneObject*>& RawChildren() const { return children; }
    const std::vector<Component*>& RawComponents() const { return components; }
    SceneObject* RawParent() const { return parent; }

    enum class Reach { Self, Down, Up };
    void* FindComponent(EntityCast cast, Reach reach, Search search) const;
    Component* FindOfType(const TypeInfo& type) const;
    std::vector<void*> FindComponents(EntityCast cast, Reach reach, Search search) const;
    template <class T>
    static std::vector<Ref<T>> Typed(const std::vector<void*>& found) {
        std::vector<Ref<T>> typed;
        for (void* component : found) typed.emplace_back(static_cast<T*>(component));
        return typed;
    }

private:
    friend class Lifecycle;
    friend class Component;

    explicit SceneObject(std::string name);
    Component& AttachComponent(const TypeInfo& type);
    void WakeComponent(Component& component);
    std::vector<SceneObject*>& Siblings() const;
    void Link(SceneObject* newParent, Scene* newScene);
    void Unlink();
    void MarkMoved();
    void TellLocalPoseChanged();
    void UpdateWorldPose() const;
    void NotifyHierarchyChanged();
    void NotifyChildrenChanged();
    bool VisitComponents(Reach reach, Search search, bool (*visit)(Component&, void*), void* context) const;

    std::string name;
    std::string tag;
    SceneObject* parent = nullptr;
    Scene* scene = nullptr;  // only for an object without a parent
    std::vector<SceneObject*> children;
    std::vector<Component*> components;
    Vec3 localPosition{0};
    Quat localRotation{1, 0, 0, 0};
    Vec3 localScale{1};
    mutable Mat4 worldMatrix{1};
    mutable Quat worldRotation{1, 0, 0, 0};
    mutable unsigned poseVersion = 0;
    mutable bool poseStale = true;
    int layer = 0;
    bool activeSelf = true;
    bool active = false;
    bool doomed = false;
    bool dying = false;        // being torn down, so nothing may wake it
    bool watched = false;      // some component wants OnMoved
    bool poseWatched = false;  // some component wants OnLocalPoseChanged
    bool ignoresTriggerStays = false;
};

// Counts the components attached that may take OnTriggerStay, so that touches that nobody hears of know when to
// look again.
struct StayTakers {
    std::uint32_t attached = 1;
};

// Destroys an object with its children, or one component, at the end of the frame. Asking twice is harmless.
void Destroy(Ref<Entity> target);
void Destroy(Ref<Entity> target, float afterSeconds);

namespace detail {
Entity* InstantiateEntity(Entity& source, Ref<SceneObject> parent, const Vec3* position, const Quat* rotation);
}

// Copies a template or a live object, given itself or one of its components, and gives the same part of the copy.
// Described fields are copied, and references inside the tree lead into the copy. The copy keeps its local pose.
template <class T>
Ref<T> Instantiate(const Ref<T>& source, Ref<SceneObject> parent = {}) {
    return static_cast<T*>(detail::InstantiateEntity(*source, parent, nullptr, nullptr));
}
// The copy wakes in this world pose.
template <class T>
Ref<T> Instantiate(const Ref<T>& source, Vec3 position, Quat rotation, Ref<SceneObject> parent = {}) {
    return static_cast<T*>(detail::InstantiateEntity(*source, parent, &position, &rotation));
}

}  // namespace pundo
