#pragma once

#include <list>
#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Scenes.h"

namespace pundo {

// Owns the scenes and their objects, and takes components through waking, the frame's hooks and destruction.
// Destroyed things stay in memory until the frame is over, so plain pointers hold for the length of any call.
class Lifecycle {
public:
    enum Tick { kFrame, kLateFrame, kPhysicsStep, kTickCount };

    // Brings the trees' activity up to date, then wakes or puts to sleep the components concerned.
    void Refresh(const std::vector<SceneObject*>& tops);
    void MoveToTop(const std::vector<Ref<SceneObject>>& objects, Scene& scene);
    void Sync(Component& component);
    void StopTicking(Component& component, Tick tick);

    void RunFirstFrames();
    void RunTick(Tick tick);

    void Doom(Entity& entity);
    void DestroyDoomed();
    // Destroys all that is in the scene, and whatever its last hooks put there.
    void Empty(Scene& scene);
    void FreeDestroyed();

    std::list<Scene> open{Scene{}};
    Scene kept{.name = "Kept"};
    Scene dormant{.name = "Dormant", .dormant = true};

private:
    // Components in the order they joined. One that leaves becomes a hole until the list is next run.
    struct TickList {
        std::vector<Component*> members;
        bool hasHoles = false;
    };

    static void UpdateActivity(SceneObject& object, std::vector<Component*>& changed);
    static void CollectComponents(SceneObject& object, std::vector<Component*>& components);
    static void SortByWakeOrder(std::vector<Component*>& components, bool reversed);
    void Wake(Component& component);
    void Sleep(Component& component);
    void JoinTicks(Component& component);
    void LeaveTick(Component& component, Tick tick);
    void CloseHoles(Tick tick);
    void DestroyObjects(const std::vector<SceneObject*>& tops);
    void DestroyComponent(Component& component);
    void SayGoodbye(Component& component);
    void Bury(SceneObject& object);
    void Bury(Component& component);

    TickList ticks[kTickCount];
    std::vector<Ref<Component>> awaitingFirstFrame;
    std::vector<Ref<SceneObject>> doomedObjects;
    std::vector<Ref<Component>> doomedComponents;
    std::vector<std::unique_ptr<Entity>> destroyed;
};

}  // namespace pundo
