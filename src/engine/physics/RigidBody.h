#pragma once

#include <memory>
#include <optional>

#include "engine/scene/Component.h"

namespace pundo {

class DynamicBody;

// How a push is measured. The first two last for one step; the last two act at once.
enum class Push {
    Force,           // newtons
    Acceleration,    // metres a second squared, whatever the mass
    Impulse,         // newton seconds
    VelocityChange,  // metres a second, whatever the mass
};

// The world axes along or about which the physics may not move a body.
enum class Freeze { None, Rotation, Tilt, Position, All };

// Makes the colliders at and below its object one body. A dynamic body is moved by the physics; a kinematic one only
// by its object. Setting the object's position or rotation teleports either kind.
class RigidBody : public Component {
public:
    static void Describe(Type<RigidBody>& type);
    RigidBody();
    ~RigidBody() override;

    bool IsKinematic() const { return kinematic; }
    // Turning kinematic stops the body and forgets its pushes.
    void SetKinematic(bool on);
    bool DetectsCollisions() const { return detectCollisions; }
    // Without, its colliders meet nothing and no query finds them.
    void SetDetectCollisions(bool on);
    float Mass() const { return mass; }
    void SetMass(float kilograms);
    bool UsesGravity() const { return gravity; }
    void SetGravity(bool on);
    void SetDrag(float linear, float angular);
    Freeze Frozen() const { return freeze; }
    void SetFreeze(Freeze axes);

    // That of a kinematic body is how its object moved in the last step, and cannot be set.
    Vec3 Velocity() const;
    void SetVelocity(Vec3 metresPerSecond);
    Vec3 AngularVelocity() const;
    void SetAngularVelocity(Vec3 radiansPerSecond);
    Vec3 VelocityAt(Vec3 point) const;
    Vec3 CenterOfMass() const;

    // Pushes wait for the next step: until then the velocity does not show them. A kinematic body ignores them.
    void AddForce(Vec3 amount, Push kind = Push::Force);
    void AddForceAt(Vec3 amount, Vec3 point, Push kind = Push::Force);
    void AddTorque(Vec3 amount, Push kind = Push::Force);
    // Puts the body there with the next step.
    void MovePosition(Vec3 position);

    // Stops the body until something pushes or touches it.
    void Sleep();
    void WakeUp();
    bool IsSleeping() const;

    // The physics' own record of it; null unless it is dynamic and on.
    DynamicBody* Dynamic() const { return dynamic.get(); }
    // Called by each step in which a kinematic body has moved.
    void TrackKinematic(long step);

private:
    friend class DynamicBody;

    // What waits for the next step.
    struct Pending {
        Vec3 velocityChange{0};
        Vec3 spinChange{0};
        Vec3 angularImpulse{0};
        std::optional<Vec3> position;
        bool wake = false;
        bool sleep = false;
    };

    // Where a kinematic body was last seen by a step.
    struct Sighting {
        Vec3 position{0};
        Quat rotation{1, 0, 0, 0};
        long step = -1;
    };

    int WakeOrder() const override { return kEngineWakeOrder; }
    void OnEnable() override { Join(true); }
    void OnDisable() override { Join(false); }
    void Join(bool on);
    void Retune();
    bool IsParked() const;

    float mass = 1;  // kilograms
    float drag = 0;  // per second
    float angularDrag = 0.05f;
    bool gravity = true;
    bool kinematic = false;
    bool detectCollisions = true;
    Freeze freeze = Freeze::None;

    Vec3 velocity{0};
    Vec3 angularVelocity{0};
    Pending pending;
    Sighting sighting;
    std::unique_ptr<DynamicBody> dynamic;
};

}  // namespace pundo
