#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace pundo {

class BuffManager;
class EnemyAnimationController;
class EnemyHealthDisplay;
class EnemySpawner;
class EnemyStatConfiguration;
class NavAgent;
class Pentungan;
class RagdollController;

// What every fighting enemy is made of: its stats, its way of walking, facing and being hurt. Each kind registers the
// state callbacks that it overrides with a state machine of its own.
class EnemyBaseClass : public Component {
public:
    enum class EnemyState {
        Idle,
        WalkToDespawn,
        WalkToSpawn,
        ApproachTarget,
        Targeting,
        Punching,
        HeavyPunching,
        Shooting,
        ChargingAbility,
        Flinched,
        Regenerating,
        Stunned,
        Dead
    };

    static void Describe(Type<EnemyBaseClass>& type);

    virtual void InitializeEnemy(bool reset);
    virtual void TakeDamage(int value);
    virtual void Spawn(Ref<SceneObject> spawnPos, Ref<EnemySpawner> spawner);
    virtual void AttackTarget() {}
    virtual void Move() {}
    virtual void onPlayerSighted() {}
    virtual void OnDead() {}
    virtual void DealDamage() {}

    void SetDestinationToTarget(Ref<SceneObject> newTarget);
    void StopMoving(bool isSitting);
    void LookAtTarget(const SceneObject& lookTarget);
    // Seconds between two attacks; 1 without stats.
    float GetAttackTime() const;
    void SnapToPosition(Ref<SceneObject> position);
    void TeleportToPos(Ref<SceneObject> position);
    void SetInvincible(bool value) { invincible = value; }

    bool isInvincible() const { return invincible; }
    bool IsCombating() const { return isCombating; }
    bool IsPunchable() const { return isPunchable; }
    bool IsDead() const { return isDead; }
    bool TargetInRange() const { return targetInRange; }
    int Health() const { return health; }
    int MaxHealth() const { return maxHealth; }
    int Damage() const { return damage; }
    int HeavyDamage() const { return heavyDamage; }
    Ref<SceneObject> Target() const { return target; }
    Ref<EnemySpawner> Spawner() const { return enemySpawner; }
    Ref<NavAgent> Agent() const { return nmAgent; }
    Ref<EnemyStatConfiguration> Stats() const { return stat; }
    // Ground-plane distance to the target; a large number without one.
    float DistanceToTarget() const;

    float turnRate = 2;                   // share of the turn made each second
    float defaultSpeed = 1.5f;            // metres a second, out of a fight
    float mobileSpeed = 3;                // in a fight
    float setDestinationInterval = 0.5f;  // seconds between two paths to the target
    float distanceToTarget = 0.75f;       // the reach, in metres
    float despawnDelay = 5;               // seconds a beaten thug lies

protected:
    // The state callbacks, empty unless a kind overrides them.
    virtual void idleEnter() {}
    virtual void idleUpdate() {}
    virtual void walkToDespawnEnter() {}
    virtual void walkToDespawnUpdate() {}
    virtual void walkToSpawnEnter() {}
    virtual void walkToSpawnUpdate() {}
    virtual void approachTargetUpdate() {}
    virtual void targetingEnter() {}
    virtual void targetingUpdate() {}
    virtual void punchingEnter() {}
    virtual void punchingUpdate() {}
    virtual void heavyPunchingEnter() {}
    virtual void heavyPunchingUpdate() {}
    virtual void heavyPunchingExit() {}
    virtual void flinchedEnter() {}
    virtual void flinchedUpdate() {}
    virtual void regeneratingEnter() {}
    virtual void regeneratingUpdate() {}
    virtual void deadEnter() {}
    virtual void deadUpdate() {}
    virtual void shootingEnter() {}
    virtual void shootingUpdate() {}
    virtual void chargingAbilityEnter() {}
    virtual void chargingAbilityUpdate() {}
    virtual void chargingAbilityExit() {}
    virtual void stunnedUpdate() {}
    virtual void stunnedExit() {}

    // What a baton that blocks or parries offers back. Set when the enemy's blow meets it.
    virtual void AttackBlocked(Pentungan& bat, int attackDamage);
    virtual void AttackParry(Pentungan& bat);
    virtual void FailedParry(Pentungan& bat, int attackDamage);
    // Hands the blow to a baton that blocks or parries; false when the player holds none such.
    bool OfferBlowToBaton(int attackDamage);
    // Counts a positive countdown down by the frame time; true on the frame that it runs out.
    static bool RunsOut(float& timer);
    // Sets the health bar or the boss panel to the health.
    void ShowHealth() const;
    void PlaySound(std::string_view id) const;

    Ref<EnemyStatConfiguration> stat;
    Ref<EnemyAnimationController> animator;
    Ref<NavAgent> nmAgent;
    Ref<EnemyHealthDisplay> healthDisplay;
    Ref<Collider> hitBox;
    Ref<BuffManager> buffManager;
    Ref<RagdollController> ragdollController;
    Ref<EnemySpawner> enemySpawner;
    Ref<SceneObject> target;
    RoutineHandle setDestinationCoroutine;

    bool invincible = false;
    bool targetInRange = false;
    bool isDead = false;
    int maxHealth = 0;         // health points
    int health = 0;            // health points
    int damage = 0;            // health points a hit takes
    int heavyDamage = 0;       // health points a heavy hit takes
    int healPerSec = 0;        // health points a second
    float attackSpeed = 0;     // times the plain rate of attacks
    float attackInterval = 0;  // seconds, divided by attackSpeed
    bool isCombating = false;
    bool isPunchable = false;

private:
    Routine FollowTarget();
};

}  // namespace pundo
