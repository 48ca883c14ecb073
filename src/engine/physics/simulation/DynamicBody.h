#pragma once

#include "engine/physics/Joint.h"
#include "engine/physics/simulation/Actor.h"

namespace pundo {

class ColliderIndex;
class Simulation;

// Keeps a dynamic RigidBody, its object and its actor in step. The actor is built when a step needs it, and
// dismantled whenever the body's colliders or settings change.
class DynamicBody {
public:
    DynamicBody(RigidBody& owner, Simulation& simulation);
    ~DynamicBody();

    // How many objects lie above it. Bodies are shown from the top down, as a parent's move displaces its children.
    int Depth() const { return depth; }
    bool IsAwake() const { return !actor || actor->body.isActive(); }
    Vec3 CenterOfMass() const;
    Vec3 VelocityBeforeStep() const { return velocityBeforeStep; }

    void Dismantle();
    // Dismantles the actor if that collider no longer sits where it did on the body.
    void CheckPart(const ColliderProxy& collider);

    // The parts of a step, in order. Each is run for all bodies before the next.
    void NoticeOutsideMove();
    void PrepareStep();
    void HoldJoint();
    void FinishStep(const ColliderIndex& colliders);
    // Poses the object that far, in 0..1, through the last step.
    void Show(float blend);

private:
    struct Pose {
        Vec3 position{0};
        Quat rotation{1, 0, 0, 0};

        bool operator==(const Pose&) const = default;
    };
    struct Part {
        ColliderProxy* collider;
        Pose onBody;
    };

    Pose ObjectPose() const;
    Pose PoseOnBody(const ColliderProxy& collider) const;
    std::vector<ColliderProxy*> SolidColliders() const;
    void Assemble();
    void ApplySettings();
    void PlaceActor();
    void ReleaseJoint();
    void StopAtScenery(const ColliderIndex& colliders);

    RigidBody& owner;
    Simulation& simulation;
    int depth = 0;

    Pose current;   // of the object, after the last step
    Pose previous;  // before it
    Pose shown;     // what the object was last seen to have
    bool needsShowing = false;
    Vec3 velocityBeforeStep{0};

    std::unique_ptr<Actor> actor;
    std::vector<Part> parts;
    btTransform actorOffset;  // in the object's frame
    float innerRadius = 0;
    int stepsHeldBack = 0;  // by scenery, in a row
    Ref<Joint> joint;
    std::unique_ptr<btConeTwistConstraint> constraint;
};

}  // namespace pundo
