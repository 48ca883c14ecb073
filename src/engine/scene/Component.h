#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/scene/Routine.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Tween.h"

namespace pundo {

class Collider;
class Collider2D;
struct Collision;
struct Collision2D;

// Behaviour attached to a scene object. An exception that leaves a hook is logged and ends that call only.
class Component : public Entity {
public:
    using DefaultBase = Component;
    static void Describe(Type<Component>& type);

    Ref<SceneObject> Object() const { return object; }
    const TypeInfo& GetType() const { return *typeInfo; }
    std::string Path() const override;

    // The component's own flag, and whether it is also awake on an active object.
    bool IsEnabled() const { return enabled; }
    bool IsActiveAndEnabled() const { return live; }
    void SetEnabled(bool on);
    bool HasWoken() const { return woken; }
    bool IsDoomed() const;

    // Short forms of the object's own.
    void SetActive(bool on) { object->SetActive(on); }
    Vec3 Position() const { return object->Position(); }
    template <class T>
    Ref<T> Get() const {
        return object->Get<T>();
    }
    template <class T>
    Ref<T> GetInChildren(Search search = Search::Active) const {
        return object->GetInChildren<T>(search);
    }
    template <class T>
    Ref<T> GetInParents(Search search = Search::WithInactive) const {
        return object->GetInParents<T>(search);
    }

    // Runs the routine to its first wait. It dies when the object is deactivated, and does not start on an inactive
    // one; disabling the component leaves it running.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    // A delayed call on this object: Delay(0.5f, [this] { ... }) or Delay(2, &Door::Close).RealTime().
    template <class Function>
    Tween Delay(float seconds, Function function) {
        return Tween::Delay(object, seconds, Callback<>(this, std::move(function)));
    }
    template <class Result, class Self>
    Tween Delay(float seconds, Result (Self::*method)()) {
        return Tween::Delay(object, seconds, Callback<>(static_cast<Self*>(this), method));
    }

    // Contacts reach the woken components of the collider's object and of its body's, disabled ones too.
    virtual void OnTriggerEnter(Collider& other) {}
    // The version here tells the engine that the component ignores stays, which it is then no longer sent.
    virtual void OnTriggerStay(Collider& other);
    virtual void OnTriggerExit(Collider& other) {}
    virtual void OnCollisionEnter(const Collision& collision) {}
    virtual void OnCollisionStay(const Collision& collision) {}
    virtual void OnCollisionExit(const Collision& collision) {}
    virtual void OnTriggerEnter2D(Collider2D& other) {}
    virtual void OnTriggerStay2D(Collider2D& other) {}
    virtual void OnTriggerExit2D(Collider2D& other) {}
    virtual void OnCollisionEnter2D(const Collision2D& collision) {}
    virtual void OnCollisionStay2D(const Collision2D& collision) {}
    virtual void OnCollisionExit2D(const Collision2D& collision) {}

    bool TakesTriggerStays() const { return !ignoresTriggerStays; }

    // A clip has written to described fields.
    virtual void OnFieldsChanged() {}

protected:
    static constexpr int kEngineWakeOrder = -100;
    static constexpr int kManagerWakeOrder = -10;

    // Of the components that one activation wakes, lower orders go first, and equal ones in tree order.
    virtual int WakeOrder() const { return 0; }

    // Once, when the object is first active, even if the component is disabled. Fields and references are filled.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    // Once, before the first OnFrame and OnPhysicsStep.
    virtual void OnFirstFrame() {}
    virtual void OnDisable() {}
    // Only for a component that woke. Its object tree is still whole.
    virtual void OnDestroy() {}

    // The next five are for the engine's components, and are sent to woken ones. They must only take note: they
    // run in the middle of a change, and may not change the tree or call game code.

    // After WatchMoves: the world pose changed. Sent once, and again only after someone has read the world pose.
    virtual void OnMoved() {}
    // After WatchLocalPose: the local position, rotation or scale was set to another value. Sent every time.
    virtual void OnLocalPoseChanged() {}
    // The object, or one above it, has another parent.
    virtual void OnHierarchyChanged() {}
    // A child came, went, changed its place among its siblings, or was switched on or off.
    virtual void OnChildrenChanged() {}
    virtual void OnLayerChanged() {}
    void WatchMoves();
    void WatchLocalPose();

private:
    friend class ComponentIndex;
    friend class Lifecycle;
    friend class RoutineScheduler;
    friend class SceneObject;

    // Override these freely. The versions here take the component off the frame's lists, so idle ones cost nothing.
    virtual void OnFrame();
    virtual void OnLateFrame();
    virtual void OnPhysicsStep();

    SceneObject* object = nullptr;
    const TypeInfo* typeInfo = nullptr;
    int tickPlaces[3] = {-1, -1, -1};
    int indexKind = -1;  // in the ComponentIndex, while attached
    int indexSlot = -1;
    unsigned char idleTicks = 0;
    bool enabled = true;
    bool woken = false;
    bool live = false;
    bool hadFirstFrame = false;
    bool awaitsFirstFrame = false;
    bool doomed = false;
    bool watchesMoves = false;
    bool watchesLocalPose = false;
    bool hasStartedRoutines = false;
    bool ignoresTriggerStays = false;
};

}  // namespace pundo
