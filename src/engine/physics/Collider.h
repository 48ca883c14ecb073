#pragma once

#include <memory>

#include "engine/physics/PhysicsMaterial.h"
#include "engine/scene/Component.h"

namespace pundo {

class RigidBody;
class Volume;
struct ColliderProxy;

// A shape that blocks bodies or, as a trigger, reports what is inside it. It follows its object's pose, scale and
// layer, and joins the nearest RigidBody at or above that object. A trigger needs a body on one of the two sides.
class Collider : public Component {
public:
    static void Describe(Type<Collider>& type);
    Collider();
    ~Collider() override;

    bool HasTag(std::string_view tag) const { return Object()->Tag() == tag; }
    Ref<RigidBody> Body() const;
    bool IsTrigger() const { return trigger; }
    void SetTrigger(bool on);
    Vec3 Center() const { return center; }
    void SetCenter(Vec3 localCenter) { Change(center, localCenter); }

    // These three also work while the collider is off.
    Bounds WorldBounds() const;
    // The point itself when it is inside.
    Vec3 ClosestPoint(Vec3 point) const;
    virtual Volume WorldVolume() const = 0;

    // New each time the collider is switched on, and 0 while it is off.
    std::uint32_t ContactId() const { return contactId; }
    // The physics' own record of it; null while it is off.
    ColliderProxy* Proxy() const { return proxy.get(); }
    void OnFieldsChanged() override;

    Ref<PhysicsMaterial> material;
    std::string surface;   // what it is made of, such as "wood": for footsteps
    bool walkable = true;  // whether walkers may use its top

protected:
    template <class Value>
    void Change(Value& field, const Value& value) {
        if (field == value) return;
        field = value;
        OnFieldsChanged();
    }

private:
    int WakeOrder() const override { return kEngineWakeOrder; }
    void OnEnable() override;
    void OnDisable() override;
    void OnMoved() override;
    void OnHierarchyChanged() override { OnFieldsChanged(); }
    void OnLayerChanged() override { OnFieldsChanged(); }

    Vec3 center{0};
    bool trigger = false;
    std::unique_ptr<ColliderProxy> proxy;
    std::uint32_t contactId = 0;  // that of the proxy, kept here since pairs ask for it in every step
};

// A contact between two solid colliders, as one of them sees it.
struct Collision {
    Ref<Collider> collider;   // the other one
    Ref<SceneObject> object;  // that of the other's body, or without a body the other's own
    Ref<RigidBody> body;
    Ref<Collider> ownCollider;
    Vec3 point{0};
    Vec3 normal{0};            // away from the other
    Vec3 relativeVelocity{0};  // the other's minus one's own, before the impact
};

}  // namespace pundo
