/*
 * Keeps the tree of objects and the components on them. An object is listed either among its
 * parent's children or among the roots of a scene, and Link and Unlink change that place. After a
 * change of parent or of the active flag, Lifecycle::Refresh brings the waking state into line.
 * Components are attached first and woken in a second step, which leaves room to fill them in
 * between. Copies are likewise made dormant, posed, and only then put under a parent or into a
 * scene.
 */
#include "engine/scene/SceneObject.h"

#include <algorithm>

#include "engine/scene/ComponentIndex.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/SceneLoader.h"

namespace pundo {

void SceneObject::Describe(Type<SceneObject>& type) {
    type.Operation("SetActive", &SceneObject::SetActive);
    type.Operation("Destroy", [](SceneObject& object) { Destroy(object); });
    type.Operation("SetAsLastSibling", &SceneObject::SetAsLastSibling);
    type.Operation("SetLocalPosition", &SceneObject::SetLocalPosition);
    type.Operation("SetLocalEuler", &SceneObject::SetLocalEuler);
    type.Operation("SetLocalScale", &SceneObject::SetLocalScale);
}

SceneObject::SceneObject(std::string name) : name(std::move(name)) {}

Ref<SceneObject> SceneObject::Create(std::string name, Ref<SceneObject> parent) {
    auto* object = new SceneObject(std::move(name));
    object->Link(parent.Get(), &Scenes::Active());
    // The new object's own flag is on, so the parent alone decides. At the top of a scene it is
    // active unless that scene is dormant.
    object->active = parent ? parent->active : !object->scene->dormant;
    if (parent) object->layer = parent->layer;
    return object;
}

Ref<SceneObject> SceneObject::CreateDormant(std::string name) {
    auto* object = new SceneObject(std::move(name));
    object->Link(nullptr, &World<Lifecycle>().dormant);
    return object;
}

// A Hand under a top object Arm gives "/Arm/Hand".
std::string SceneObject::Path() const {
    return (parent ? parent->Path() : "") + "/" + name;
}

void SceneObject::SetLayer(int newLayer) {
    if (newLayer < 0 || newLayer >= Layers::kCount) throw std::out_of_range("there is no such layer");
    // Setting the same layer again tells no component.
    if (std::exchange(layer, newLayer) == newLayer) return;
    for (Component* component : components) {
        if (component->woken) component->OnLayerChanged();
    }
}

void SceneObject::SetLayerWithChildren(int newLayer) {
    SetLayer(newLayer);
    for (SceneObject* child : children) child->SetLayerWithChildren(newLayer);
}

void SceneObject::SetActive(bool on) {
    // Only the object's own flag changes here. Whether it is active also depends on those above
    // it, so that is left to Refresh.
    if (std::exchange(activeSelf, on) == on) return;
    if (parent) parent->NotifyChildrenChanged();
    World<Lifecycle>().Refresh({this});
}

// Asks upwards, so a child of a doomed object counts as doomed even while its own flag is false.
bool SceneObject::IsDoomed() const {
    return doomed || (parent && parent->IsDoomed());
}
bool SceneObject::IsDormant() const {
    return &GetScene() == &World<Lifecycle>().dormant;
}

Scene& SceneObject::GetScene() const {
    // Only the top object holds a scene, so the question climbs. An object with neither parent nor
    // scene, as between Unlink and Link, counts as dormant.
    return parent ? parent->GetScene() : scene ? *scene : World<Lifecycle>().dormant;
}

Ref<SceneObject> SceneObject::Root() {
    return parent ? parent->Root() : this;
}

void SceneObject::SetParent(Ref<SceneObject> newParent, bool keepWorldPose) {
    if (newParent.Get() == parent) return;
    // A loop in the tree would make the walks up through the parents, such as Path and GetScene,
    // run without end.
    if (newParent && newParent->IsWithin(*this)) throw std::logic_error(Path() + " cannot be put under itself");

    // The world pose must be read before Unlink, while the old parent still counts.
    const Vec3 position = keepWorldPose ? Position() : Vec3(0);
    const Quat rotation = keepWorldPose ? Rotation() : kNoRotation;
    const Vec3 scale = keepWorldPose ? WorldScale() : Vec3(1);
    // Also taken before Unlink, after which GetScene would answer the dormant scene. An object
    // that loses its parent thus stays in the scene it was in.
    Scene& home = GetScene();
    Unlink();
    Link(newParent.Get(), &home);
    if (keepWorldPose) {
        // Works against the new parent: world (5, 0, 0) under an unturned, unscaled parent at (2,
        // 0, 0) becomes local (3, 0, 0).
        SetPose(position, rotation);
        const Vec3 inherited = parent ? parent->WorldScale() : Vec3(1);
        // World scale 6 under a parent of scale 2 becomes local 3. If the parent is scaled to 0 on
        // some axis there is nothing to divide by, and the local scale stays as it was.
        if (inherited.x * inherited.y * inherited.z != 0) SetLocalScale(scale / inherited);
    }
    NotifyHierarchyChanged();
    World<Lifecycle>().Refresh({this});
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
    return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

std::vector<SceneObject*>& SceneObject::Siblings() const {
    return parent ? parent->children : GetScene().roots;
}

void SceneObject::Link(SceneObject* newParent, Scene* newScene) {
    // Parent and scene must be set before Siblings is called, which picks the list by them. An
    // object that is already listed somewhere has to go through Unlink first, or it would stand in
    // two lists.
    parent = newParent;
    scene = parent ? nullptr : newScene;
    Siblings().push_back(this);
    MarkMoved();
    if (parent) parent->NotifyChildrenChanged();
}

void SceneObject::Unlink() {
    // From the back, where the objects that come and go are.
    std::vector<SceneObject*>& siblings = Siblings();
    const auto place = std::find(siblings.rbegin(), siblings.rend(), this);
    // A reverse iterator's base lies one place further on, hence the step. With three siblings and
    // this one at index 1, place.base() is at index 2 and std::next(place).base() at index 1.
    if (place != siblings.rend()) siblings.erase(std::next(place).base());
    // The parent is cleared before the notice goes out, so the old parent's components already
    // find the object gone.
    if (SceneObject* oldParent = std::exchange(parent, nullptr)) oldParent->NotifyChildrenChanged();
    scene = nullptr;
}

void SceneObject::NotifyHierarchyChanged() {
    for (Component* component : components) {
        if (component->woken) component->OnHierarchyChanged();
    }
    // Everything below has new ancestors too, so the notice goes down the whole tree.
    for (SceneObject* child : children) child->NotifyHierarchyChanged();
}

void SceneObject::NotifyChildrenChanged() {
    for (Component* component : components) {
        if (component->woken) component->OnChildrenChanged();
    }
}

Ref<SceneObject> SceneObject::Child(int index) const {
    return children.at(index);
}
std::vector<Ref<SceneObject>> SceneObject::Children() const {
    return {children.begin(), children.end()};
}

Ref<SceneObject> SceneObject::FindChild(std::string_view path) const {
    const std::size_t slash = path.find('/');
    for (SceneObject* child : children) {
        // For "Arm/Hand" this compares "Arm" and the search goes on below with "Hand". If the
        // first Arm has no Hand, a later sibling of the same name is tried.
        if (child->doomed || child->name != path.substr(0, slash)) continue;
        if (slash == std::string_view::npos) return child;
        if (const Ref<SceneObject> found = child->FindChild(path.substr(slash + 1))) return found;
    }
    return {};
}

Ref<SceneObject> SceneObject::FindDescendant(std::string_view descendantName) const {
    for (SceneObject* child : children) {
        if (child->doomed) continue;
        if (child->name == descendantName) return child;
        // Goes to the bottom of one child before looking at the next, so a match deep under the
        // first child wins over a direct child further on.
        if (const Ref<SceneObject> found = child->FindDescendant(descendantName)) return found;
    }
    return {};
}

int SceneObject::SiblingIndex() const {
    return IndexOf(Siblings(), this);
}

void SceneObject::SetSiblingIndex(int index) {
    std::vector<SceneObject*>& siblings = Siblings();
    if (!RemoveFirst(siblings, this)) return;
    // Clamped against the list without this object: among four siblings, index 9 becomes 3, which
    // is the end. SetAsLastSibling relies on this when it passes the full count.
    siblings.insert(siblings.begin() + Clamp(index, 0, Count(siblings)), this);
    if (parent) parent->NotifyChildrenChanged();
}

void SceneObject::SetAsLastSibling() {
    SetSiblingIndex(Count(Siblings()));
}

Component& SceneObject::AddComponent(const TypeInfo& type) {
    Component& component = AttachComponent(type);
    WakeComponent(component);
    return component;
}

Component& SceneObject::AttachComponent(const TypeInfo& type) {
    // Refuses types that cannot be created and those that are not components, before anything has
    // been changed.
    if (!type.createEntity || !type.IsA(TypeOf<Component>())) {
        throw std::logic_error(type.name + " cannot be added to an object");
    }
    auto* component = static_cast<Component*>(type.createEntity());
    component->object = this;
    component->typeInfo = &type;
    World<ComponentIndex>().Add(*component);
    component->ignoresTriggerStays = type.ignoresTriggerStays;
    if (!type.ignoresTriggerStays) {
        ignoresTriggerStays = false;
        ++World<StayTakers>().attached;
    }
    return *components.emplace_back(component);
}

void SceneObject::WakeComponent(Component& component) {
    // On an inactive object the component stays asleep.
    if (active) World<Lifecycle>().Sync(component);
}

// Stops, answering true, as soon as the visitor does.
bool SceneObject::VisitComponents(Reach reach, Search search, bool (*visit)(Component&, void*), void* context) const {
    // Going down, the starting object's own flag is not looked at, so an active search from an
    // inactive object still covers its own components. Children are tested before the search
    // enters them.
    if (search == Search::WithInactive || activeSelf || reach == Reach::Down) {
        for (Component* component : components) {
            if (!component->doomed && visit(*component, context)) return true;
        }
    }
    // The climb goes on past an inactive parent, whose own components an active search has passed
    // over.
    if (reach == Reach::Up) return parent && parent->VisitComponents(reach, search, visit, context);
    if (reach == Reach::Self) return false;
    return std::ranges::any_of(children, [&](const SceneObject* child) {
        const bool skipped = child->doomed || (search == Search::Active && !child->activeSelf);
        return !skipped && child->VisitComponents(reach, search, visit, context);
    });
}

namespace {

// A search's cast, with its table of casts looked up at the first component that it meets rather than at each.
struct CastQuery {
    EntityCast cast;
    ComponentIndex& index;
    ComponentIndex::Casts* known = nullptr;

    void* Cast(Component& component) {
        if (!known) known = &index.CastsOf(cast);
        return index.Cast(component, cast, *known);
    }
};

}  // namespace

void* SceneObject::FindComponent(EntityCast cast, Reach reach, Search search) const {
    struct Query : CastQuery {
        // The inner braces below fill the CastQuery base, and found keeps its default.
        void* found = nullptr;
    } query{{cast, World<ComponentIndex>()}};
    // Captures nothing, so that it converts to the plain function pointer that VisitComponents
    // takes. Its state comes through context.
    const auto visit = [](Component& component, void* context) {
        auto& asked = *static_cast<Query*>(context);
        asked.found = asked.Cast(component);
        return asked.found != nullptr;
    };
    VisitComponents(reach, search, visit, &query);
    return query.found;
}

Component* SceneObject::FindOfType(const TypeInfo& type) const {
    for (Component* component : components) {
        // Only the exact type matches, not classes derived from it, which is why GetFinal insists
        // on a final class.
        if (component->typeInfo == &type && !component->doomed) return component;
    }
    return nullptr;
}

std::vector<void*> SceneObject::FindComponents(EntityCast cast, Reach reach, Search search) const {
    struct Query : CastQuery {
        std::vector<void*> found;
    } query{{cast, World<ComponentIndex>()}};
    const auto visit = [](Component& component, void* context) {
        auto& asked = *static_cast<Query*>(context);
        if (void* match = asked.Cast(component)) asked.found.push_back(match);
        // Never stops the walk, so that all matches are gathered.
        return false;
    };
    VisitComponents(reach, search, visit, &query);
    // A member of a local is not moved by itself on return; without the move the vector would be
    // copied.
    return std::move(query.found);
}

void Destroy(Ref<Entity> target) {
    if (target) World<Lifecycle>().Doom(*target);
}

// Without an owner, so that cancelling the object's tweens does not spare it.
void Destroy(Ref<Entity> target, float afterSeconds) {
    Tween::Delay(nullptr, afterSeconds, {target, [target] { Destroy(target); }});
}

Entity* detail::InstantiateEntity(Entity& source, Ref<SceneObject> parent, const Vec3* position, const Quat* rotation) {
    const auto* component = dynamic_cast<Component*>(&source);
    // An entity that is neither a component nor an object makes the reference cast throw
    // std::bad_cast.
    const SceneObject& original = component ? *component->Object() : dynamic_cast<SceneObject&>(source);
    const Ref<SceneObject> copy = CopyTree(original);
    Entity* counterpart = copy.Get();
    // Holds because CopyTree adds the components in the same order and skips none.
    if (component) counterpart = copy->RawComponents().at(IndexOf(original.RawComponents(), component));

    if (position && parent) {
        // The pose is set while the copy is still dormant, so its components wake in the right
        // place. The world pose is turned into a local one because the copy has yet to join the
        // parent.
        copy->SetLocalPose(parent->PointToLocal(*position), Inverse(parent->Rotation()) * *rotation);
    } else if (position) {
        copy->SetLocalPose(*position, *rotation);
    }
    if (parent) {
        // Keeping the world pose here would overwrite the local pose that was just set or copied.
        copy->SetParent(parent, false);
    } else {
        Scenes::Place({copy});
    }
    return counterpart;
}

}  // namespace pundo
