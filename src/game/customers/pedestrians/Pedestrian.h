#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"
#include "game/player/hands/IPunchableObject.h"

namespace pundo {

class Animator;
class NavAgent;
class PedestrianSystemManager;
class RagdollController;
class Waypoint;
struct NavPath;

// Somebody who walks from waypoint to waypoint, with an agent or straight on, and drops money when knocked over.
// It comes from a pool, and goes back there.
class Pedestrian : public Component, public IPunchableObject {
public:
    enum class MovementType { WALK, RUN };

    static constexpr float CONTINOUS_SET_DEST_DELAY = 1;  // seconds
    static constexpr float TWEEN_TO_IDLE_POS = 0.25f;     // seconds

    static void Describe(Type<Pedestrian>& type);

    // Alive and whole again, whatever became of it last time, it sets off for its target.
    void Spawned(Ref<PedestrianSystemManager> owner);
    void DestroyPedestrian();
    // Along a way that is already worked out. False, and it stands, when its agent refuses that.
    bool SetNavPath(Ref<Waypoint> destination, const NavPath& path, bool isRunning);
    void DisableNavAgentAvoidance();
    void TeleportToPos(const SceneObject& position);
    void SetWeatherAnim();
    bool Punched(bool is1HitPunch) override;

    Ref<Waypoint> target;
    bool isMoving = true;
    bool isDead = false;
    Event<> onPedestrianSpawned;

private:
    // Where a limb belongs, before any fall.
    struct LimbPose {
        Ref<SceneObject> limb;
        Vec3 position;
        Quat rotation;
    };

    void OnCreate() override;
    void OnFrame() override;
    // Rather than on entering: it may stand in its next waypoint already.
    void OnTriggerStay(Collider& other) override;

    void Revive();
    void SetOff(bool isRunning);
    Routine RefreshDestination();
    Routine FollowGround();
    void WalkStraightOn();
    void StopMoving();
    void StopAtTarget();
    void GoOnToNextWaypoint();
    void GiveUpWalk();
    void Vanish();

    MovementType movementType = MovementType::WALK;
    bool _randomMovementType = false;
    Vec2 walkSpeedRange{0.8f, 1.5f};  // metres a second
    float runSpeed = 0.2f;            // metres a second; templates set a true run
    float rotationSpeed = 1;          // without an agent, as are the next two
    LayerMask layerForGroundCheck;
    Ref<SceneObject> feetPos;
    Ref<SceneObject> deathEffectPrefab;
    Ref<SceneObject> rainyWeatherObject;  // the umbrella
    float punchForce = 1;                 // newtons, pushing the ragdoll when punched
    Ref<Collider> _punchCollider;
    Ref<RagdollController> ragdollController;
    Ref<SceneObject> floatingMoneyPrefab;
    Vec2 dropMinimumMaximum{1, 1};  // how many it drops

    Ref<PedestrianSystemManager> manager;  // empty while it is in the pool
    Ref<NavAgent> _nmAgent;                // optional
    Ref<Animator> _anim;
    std::vector<LimbPose> restPose;
    RoutineHandle steering;
    float walkSpeed = 0;  // metres a second, drawn from the range
    float speed = 0;      // of the present gait
    int idleType = 0;     // index of the idle animation
};

}  // namespace pundo
