#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "game/customers/CustomerComplaint.h"
#include "game/player/hands/IPunchableObject.h"

namespace pundo {

class CustomerData;
class NavAgent;
class NPCAnimatorControllerScript;
class RagdollController;

// Dining in, taking away, or coming for the coin-operated ride.
enum class CustomerCategory { CustomerPundo, CustomerTakeAway, CustomerWahanaMangkuk };

// What every customer has: its kind, its number, its complaints, and the way it walks to places and settles on them.
class CustomerBaseClass : public Component, public IPunchableObject {
public:
    static constexpr float DIST_TO_TARGET = 1;                      // metres
    static constexpr float CONTINOUS_SET_DESTINATION_DELAY = 0.5f;  // seconds
    static constexpr float TWEEN_TO_IDLE_POS_DUR = 0.25f;           // seconds
    static constexpr float DEAD_DESPAWN_DELAY = 2;                  // seconds

    static void Describe(Type<CustomerBaseClass>& type);

    virtual CustomerCategory Category() const = 0;
    // Takes the seat, spot or machine that it will walk to. False when there is none; it is then released unseen.
    virtual bool ReserveDestination() = 0;
    virtual void Spawn(Ref<SceneObject> spawnpos, Ref<SceneObject> despawnpos);
    virtual void Despawn();
    virtual void SetCustNum(int num) { custNum = num; }
    // Turns back one that has not arrived yet.
    virtual void CancelIncomingCustomer() {}
    virtual void ForceCustomerExit(bool /*isRunning*/) {}
    bool Punched(bool /*is1HitPunch*/) override { return false; }

    int CustomerSpawnRank() const;
    void AddComplaint(CustomerComplaint complaint);
    bool HasBadExperience() const { return !_complaint.empty(); }
    CustomerComplaint GetRecentComplaint() const;

    void TeleportToPos(const SceneObject& position);

    Ref<CustomerData> stat;
    int customerGroupIdx = 0;  // in its spawn container
    int custNum = 0;           // 0 until it has ordered
    float walkSpeed = 1.75f;   // metres a second
    float runSpeed = 3;        // metres a second

    Event<Ref<CustomerBaseClass>> onCustomerSpawned;
    Event<Ref<CustomerBaseClass>> onCustomerWalkToStore;
    Event<Ref<CustomerBaseClass>> onCustomerLeaveStore;
    Event<Ref<CustomerBaseClass>> onCustomerKilled;
    Event<Ref<CustomerBaseClass>> onCustomerServed;

protected:
    void OnCreate() override;
    virtual void InitFSM() {}

    bool IsMale() const;
    void ActivateWeatherObject(bool isActive);
    // The walking variant that suits the weather.
    int SetWeatherAnimation(int normalAnim = 0);

    // Follows the target until told to stop.
    void SetDestinationToTarget(Ref<SceneObject> target, bool isRunning = false, bool isRandomAnim = false,
                                int notRandomAnimType = 0);
    bool HasArrived() const;
    void StopMoving(bool isSitting, bool isRandomAnim = false, int notRandomAnimType = 0);
    // The offset is in the place's own directions.
    void SnapToPosition(const SceneObject& place, Vec3 offset = {}, float duration = TWEEN_TO_IDLE_POS_DUR);
    void RotateToFaceDirection(const SceneObject& positionToFace);
    // Falls as a ragdoll, and sets the timer for how long it lies there.
    void FallDead();
    void PlayAtCustomer(std::string_view soundID) const;

    Ref<SceneObject> spawnPosition;
    Ref<SceneObject> despawnPosition;
    Vec3 sitPosOffset;
    float hitForce = 1;  // newtons, pushing the ragdoll when punched
    Ref<RagdollController> ragdollController;
    Ref<SceneObject> hitCollider;

    Ref<NPCAnimatorControllerScript> _anim;
    float _timer = 0;  // seconds, for whichever state needs it
    bool _hasBeenPunched = false;
    Ref<SceneObject> _hitPos;  // where the knock-out came from

private:
    Routine FollowTarget();
    Routine SqueezeThrough();
    bool IsAtDeadEnd() const;
    bool IsNearTarget(Vec3 point) const;

    std::vector<Ref<SceneObject>> weatherObject;  // the umbrella
    Ref<NavAgent> _nmAgent;
    Ref<SceneObject> _targetPos;
    RoutineHandle following;
    std::vector<CustomerComplaint> _complaint;  // oldest first, without repeats
};

}  // namespace pundo
