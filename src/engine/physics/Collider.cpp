/*
 * Ties a collider's time in the scene to its proxy in the physics: enabling adds the proxy, moves
 * and changed fields are passed on to it, and disabling takes it out. A proxy exists just while
 * the collider is on, so the hooks test for it first. Bounds and closest points are worked out
 * from the shape itself and need no proxy.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/RigidBody.h"
#include "engine/physics/simulation/PhysicsSystem.h"

namespace pundo {

void Collider::Describe(Type<Collider>& type) {
    type.Field("center", &Collider::center);
    type.Field("trigger", &Collider::trigger);
    type.Field("material", &Collider::material);
    type.Field("surface", &Collider::surface);
    type.Field("walkable", &Collider::walkable);
    type.Operation("SetTrigger", &Collider::SetTrigger);
}

Collider::Collider() = default;
Collider::~Collider() = default;

Ref<RigidBody> Collider::Body() const {
    for (SceneObject* holder = Object().Get(); holder; holder = holder->RawParent()) {
        for (Component* component : holder->RawComponents()) {
            auto* body = dynamic_cast<RigidBody*>(component);
            // A disabled body is passed over, so the search may end at one further up.
            if (body && body->IsEnabled()) return body;
        }
    }
    return {};
}

void Collider::SetTrigger(bool on) {
    if (trigger == on) return;
    trigger = on;
    if (!proxy) return;
    // The proxy is replaced rather than altered, which also gives the collider a new contactId.
    OnDisable();
    OnEnable();
}

Bounds Collider::WorldBounds() const {
    return WorldVolume().WorldBounds();
}

Vec3 Collider::ClosestPoint(Vec3 point) const {
    return WorldVolume().ClosestPoint(point);
}

void Collider::OnFieldsChanged() {
    if (proxy) World<PhysicsSystem>().colliders.Reshape(*proxy);
}

void Collider::OnEnable() {
    WatchMoves();
    proxy = World<PhysicsSystem>().colliders.Add(*this);
    contactId = proxy->id;
}

void Collider::OnDisable() {
    if (proxy) World<PhysicsSystem>().Remove(*proxy);
    proxy.reset();
    contactId = 0;
}

void Collider::OnMoved() {
    if (proxy) World<PhysicsSystem>().colliders.Move(*proxy);
}

}  // namespace pundo
