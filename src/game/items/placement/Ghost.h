#pragma once

#include "engine/scene/Component.h"

// The see-through preview of an item in build mode.
namespace pundo {

class BuildItem;
class ObjectPlacer;

// Makes the ghost from the item's ghost template or, without one, from the item's own models. It is held by the middle
// of its underside, or of its back for a wall item; where its origin lies elsewhere, what is given is a pivot parent.
Ref<SceneObject> CreateGhost(const BuildItem& item, ObjectPlacer& placer);

// Marks the parent that gives a ghost a usable pivot.
class PivotHelper : public Component {
public:
    static void Describe(Type<PivotHelper>& type);

    Ref<SceneObject> RealGhost() const { return Object()->Child(0); }
};

// Tells the placer whether its ghost overlaps anything solid, and colours the ghost to match.
class PlaceObjCollisionDetector : public Component {
public:
    static void Describe(Type<PlaceObjCollisionDetector>& type);

    void OnTriggerEnter(Collider& other) override { OnTriggerStay(other); }
    void OnTriggerStay(Collider& other) override;

    Ref<ObjectPlacer> objPlacer;

private:
    void OnCreate() override { Paint(); }
    void OnPhysicsStep() override;
    void SetColliding(bool colliding);
    void Paint();

    bool isColliding = false;
    bool touchedInLastStep = false;
};

}  // namespace pundo
