/*
 * Works out which objects are active, and from that moves their components through waking,
 * ticking, sleeping and destruction. Refresh finds the components whose object changed, and Sync
 * brings each one's hooks in line with its flags. Destruction comes in stages: Doom queues,
 * DestroyDoomed runs the last hooks and empties the references, and FreeDestroyed releases the
 * memory. Hooks can re-enter nearly all of this, so flags are set before a hook is called and
 * lists are walked by index or taken out first.
 */
#include "engine/scene/Lifecycle.h"

#include <algorithm>
#include <ranges>

#include "engine/scene/ComponentIndex.h"
#include "engine/scene/RoutineScheduler.h"

namespace pundo {

void Lifecycle::Refresh(const std::vector<SceneObject*>& tops) {
    std::vector<Component*> changed;
    for (SceneObject* top : tops) UpdateActivity(*top, changed);
    if (changed.empty()) return;

    // The first component decides the order for the whole batch, so the trees of one call should
    // all be changing the same way.
    const bool waking = changed.front()->object->active;
    SortByWakeOrder(changed, !waking);
    for (Component* component : changed) {
        // Done here because Sync leaves a disabled component alone, though its routines may be
        // running. It also ends them before any OnDisable is called.
        if (!component->object->active) component->StopAllRoutines();
    }
    for (Component* component : changed) Sync(*component);
}

void Lifecycle::MoveToTop(const std::vector<Ref<SceneObject>>& objects, Scene& scene) {
    std::vector<SceneObject*> tops;
    for (const Ref<SceneObject>& object : objects) {
        object->SetParent(nullptr);
        object->Unlink();
        object->Link(nullptr, &scene);
        tops.push_back(object.Get());
    }
    // All the objects are relinked by now, so the hooks find the whole group in its new scene.
    Refresh(tops);
}

void Lifecycle::UpdateActivity(SceneObject& object, std::vector<Component*>& changed) {
    // A child relies on its parent's stored flag, so parents must be updated before their
    // children. A root depends on its scene instead.
    const bool placed = object.parent ? object.parent->active : object.scene && !object.scene->dormant;
    const bool active = placed && object.activeSelf && !object.dying;
    // Nothing below can have changed either, since children look no further than this flag.
    // Switching a child under an inactive parent therefore ends here.
    if (active == object.active) return;
    object.active = active;
    changed.insert(changed.end(), object.components.begin(), object.components.end());
    for (SceneObject* child : object.children) UpdateActivity(*child, changed);
}

void Lifecycle::SortByWakeOrder(std::vector<Component*>& components, bool reversed) {
    // Negating the order rather than reversing the list keeps equal components in tree order both
    // ways: orders 0, -100, -10 wake as -100, -10, 0 and sleep as 0, -10, -100.
    std::ranges::stable_sort(components, {}, [reversed](const Component* component) {
        return reversed ? -component->WakeOrder() : component->WakeOrder();
    });
}

// Any hook may switch the object again, so each step looks at the flags afresh.
void Lifecycle::Sync(Component& component) {
    // An earlier hook of the same batch may have buried this component. Its memory is kept until
    // FreeDestroyed, so the handle can still be asked.
    if (!component.GetHandle().IsAlive()) return;
    if (component.object->active && !component.woken) {
        // Set before the hook, so that a SetEnabled inside OnCreate goes through Sync without
        // creating the component twice.
        component.woken = true;
        Guarded(&component, [&] { component.OnCreate(); });
    }
    const bool shouldLive = component.object->active && component.enabled;
    if (shouldLive && !component.live) {
        Wake(component);
    } else if (!shouldLive && component.live) {
        Sleep(component);
    }
}

void Lifecycle::Wake(Component& component) {
    component.live = true;
    if (component.hadFirstFrame) {
        // A component that wakes again joins at the end of the lists and does not get its old
        // place back.
        JoinTicks(component);
    } else if (!std::exchange(component.awaitsFirstFrame, true)) {
        // Disabling and enabling again before the first frame must not queue the component twice.
        awaitingFirstFrame.emplace_back(component);
    }
    Guarded(&component, [&] { component.OnEnable(); });
}

void Lifecycle::Sleep(Component& component) {
    component.live = false;
    for (const Tick tick : {kFrame, kLateFrame, kPhysicsStep}) LeaveTick(component, tick);
    Guarded(&component, [&] { component.OnDisable(); });
}

void Lifecycle::JoinTicks(Component& component) {
    for (const Tick tick : {kFrame, kLateFrame, kPhysicsStep}) {
        // One bit for each tick: idleTicks of 5 has bits 0 and 2 set, so the component joins
        // kLateFrame alone.
        if (component.idleTicks & 1 << tick) continue;
        component.tickPlaces[tick] = Count(ticks[tick].members);
        ticks[tick].members.push_back(&component);
    }
}

void Lifecycle::LeaveTick(Component& component, Tick tick) {
    const int place = std::exchange(component.tickPlaces[tick], -1);
    if (place < 0) return;
    // RunTick may be walking this list, and erasing would shift the members it has yet to reach.
    ticks[tick].members[place] = nullptr;
    ticks[tick].hasHoles = true;
}

void Lifecycle::StopTicking(Component& component, Tick tick) {
    component.idleTicks |= 1 << tick;
    LeaveTick(component, tick);
}

void Lifecycle::CloseHoles(Tick tick) {
    TickList& list = ticks[tick];
    if (!std::exchange(list.hasHoles, false)) return;
    std::erase(list.members, nullptr);
    // The stored places must follow the shift: in A, hole, C the place of C goes from 2 to 1.
    // LeaveTick would otherwise blank another component.
    for (int place = 0; place < Count(list.members); ++place) list.members[place]->tickPlaces[tick] = place;
}

void Lifecycle::RunFirstFrames() {
    // The list grows while it is walked: what these hooks wake has its first frame now too.
    for (std::size_t i = 0; i < awaitingFirstFrame.size(); ++i) {
        Component* component = awaitingFirstFrame[i].Get();
        if (!component) continue;
        // Cleared even if the component is asleep and gets skipped, so that Wake can queue it
        // again.
        component->awaitsFirstFrame = false;
        if (!component->live || component->IsDoomed()) continue;
        component->hadFirstFrame = true;
        // Joined before the hook, so that Sleep can take the component off again if it disables
        // itself in OnFirstFrame.
        JoinTicks(*component);
        Guarded(component, [&] { component->OnFirstFrame(); });
    }
    awaitingFirstFrame.clear();
}

void Lifecycle::RunTick(Tick tick) {
    static constexpr void (Component::*hooks[])() = {&Component::OnFrame, &Component::OnLateFrame,
                                                     &Component::OnPhysicsStep};
    // Under its sanitizers GCC 12 miscompiles a call through an indexed member pointer, so it gets a name first.
    const auto hook = hooks[tick];
    CloseHoles(tick);
    const std::vector<Component*>& members = ticks[tick].members;
    // The count is fixed at the start, so a component that joins during the pass first runs in the
    // next one. Indexing survives the list growing.
    for (std::size_t i = 0, count = members.size(); i < count; ++i) {
        if (Component* component = members[i]) Guarded(component, [&] { (component->*hook)(); });
    }
}

void Lifecycle::Doom(Entity& entity) {
    if (auto* object = dynamic_cast<SceneObject*>(&entity)) {
        // A second request for the same object changes nothing.
        if (!std::exchange(object->doomed, true)) doomedObjects.emplace_back(object);
    } else if (auto* component = dynamic_cast<Component*>(&entity)) {
        if (!std::exchange(component->doomed, true)) doomedComponents.emplace_back(component);
    }
}

void Lifecycle::DestroyDoomed() {
    // Last hooks may doom more things. Those go into the fresh lists that the exchanges leave
    // behind, and the loop runs until both stay empty.
    while (!doomedComponents.empty() || !doomedObjects.empty()) {
        for (const Ref<Component>& component : std::exchange(doomedComponents, {})) {
            // The reference is empty if the component has been buried with its object in the
            // meantime.
            if (component) DestroyComponent(*component);
        }
        for (const Ref<SceneObject>& object : std::exchange(doomedObjects, {})) {
            if (object) DestroyObjects({object.Get()});
        }
    }
}

void Lifecycle::Empty(Scene& scene) {
    // While the scene is dormant, objects that last hooks put into it do not wake.
    const bool wasDormant = std::exchange(scene.dormant, true);
    while (!scene.roots.empty()) DestroyObjects(std::vector(scene.roots));
    scene.dormant = wasDormant;
}

// All are disabled before any is told of its destruction, and all are told before any reference goes empty.
void Lifecycle::DestroyObjects(const std::vector<SceneObject*>& tops) {
    // UpdateActivity treats a dying object as inactive whatever its activeSelf, so the Refresh
    // puts the trees to sleep.
    for (SceneObject* top : tops) top->doomed = top->dying = true;
    Refresh(tops);

    // A last hook may move objects into the tree or out of it, so it is looked through until none is left to tell.
    for (std::vector<Component*> components;; components.clear()) {
        for (SceneObject* top : tops) CollectComponents(*top, components);
        // SayGoodbye clears woken, so a component is told once and the loop comes to an end. One
        // that never woke is not told at all.
        std::erase_if(components, [](const Component* component) { return !component->woken; });
        if (components.empty()) break;
        SortByWakeOrder(components, true);
        for (Component* component : components) {
            // An earlier hook in this pass may have moved the component's object out of the doomed
            // tree, and then it lives on.
            if (component->IsDoomed()) SayGoodbye(*component);
        }
    }

    for (SceneObject* top : std::views::reverse(tops)) {
        // A hook may have put one top beneath another, with which it was then buried.
        if (!top->GetHandle().IsAlive()) continue;
        top->Unlink();
        Bury(*top);
    }
}

void Lifecycle::CollectComponents(SceneObject& object, std::vector<Component*>& components) {
    components.insert(components.end(), object.components.begin(), object.components.end());
    for (SceneObject* child : object.children) CollectComponents(*child, components);
}

void Lifecycle::DestroyComponent(Component& component) {
    // Gives a live component its OnDisable before its OnDestroy.
    component.SetEnabled(false);
    SayGoodbye(component);
    // Left to the caller of Bury, because burying an object walks this same list.
    std::erase(component.object->components, &component);
    Bury(component);
}

void Lifecycle::SayGoodbye(Component& component) {
    if (component.woken) Guarded(&component, [&] { component.OnDestroy(); });
    component.woken = false;
}

void Lifecycle::Bury(SceneObject& object) {
    // Children enter the destroyed list before their parent and so are freed before it.
    for (SceneObject* child : object.children) Bury(*child);
    for (Component* component : object.components) Bury(*component);
    object.children.clear();
    object.components.clear();
    object.Expire();
    // From here the list owns the object, which keeps plain pointers to it valid until
    // FreeDestroyed.
    destroyed.emplace_back(&object);
}

void Lifecycle::Bury(Component& component) {
    World<ComponentIndex>().Remove(component);
    component.live = false;
    for (const Tick tick : {kFrame, kLateFrame, kPhysicsStep}) LeaveTick(component, tick);
    component.StopAllRoutines();
    component.Expire();
    destroyed.emplace_back(&component);
}

void Lifecycle::FreeDestroyed() {
    // A routine's locals may still point into its component.
    World<RoutineScheduler>().Sweep();
    // Whatever a destructor buries goes into a new list and waits for the next call.
    for (std::unique_ptr<Entity>& entity : std::exchange(destroyed, {})) entity.reset();
}

}  // namespace pundo
