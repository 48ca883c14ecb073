#pragma once

#include "game/events/npc/NPCEventBaseClass.h"
#include "game/framework/activation/ObjectsToActivateDeactivate.h"
#include "game/framework/simpleFSM.h"

namespace pundo {

class BuildItem;
class EnemyHealthDisplay;
class PundoAnomalyManager;
class RagdollController;

// The night's anomaly: it walks its loop of waypoints until it notices the player, then runs, turning back whenever
// the player gets in front of it. Knocked down, it drops an item that stays in the world.
class PundoAnomalyNpc : public NPCEventBaseClass {
public:
    enum class PundoAnomalyState { Walk, Run, Dead };

    static void Describe(Type<PundoAnomalyNpc>& type);

    void Initialize(Ref<PundoAnomalyManager> manager, int initPosIdx);
    // Both step one waypoint along the loop in the present direction.
    Ref<SceneObject> GetNextWaypoint();
    Ref<SceneObject> GetCurrWaypoint();
    bool IsPlayerInSight(bool detectAngle) const;
    void Hit(Ref<SceneObject> attacker, int damage);
    void Death(Ref<SceneObject> attacker);
    void Despawn();

    PundoAnomalyState CurrentState() const { return _fsm.currentstate; }
    bool IsReverse() const { return isReverse; }
    int CurrentTargetIndex() const { return currTargetIdx; }

    float playerDetectRange = 5;   // metres
    float playerDetectAngle = 80;  // degrees
    float maxHealth = 30;          // health points
    float currentHealth = 0;       // health points
    float ragDollForce = 10;       // newtons for each metre between them
    float despawnDelay = 4;        // seconds

private:
    void InitFSM() override;
    void OnFrame() override;
    void WalkUpdate();
    void RunUpdate();
    Ref<SceneObject> StepAlong();
    bool NearTarget() const;
    // A test of sight at most once a second, and every frame after that until one succeeds.
    bool Sighted(bool detectAngle);

    Ref<EnemyHealthDisplay> healthDisplay;
    Ref<RagdollController> ragdollController;
    Ref<SceneObject> deathParticle;
    Ref<SceneObject> particlePosition;
    Ref<BuildItem> itemToSpawn;
    Ref<SceneObject> itemSpawnPos;
    ObjectsToActivateDeactivate objOnDead;

    simpleFSM<PundoAnomalyState> _fsm;
    Ref<PundoAnomalyManager> manager;
    Ref<SceneObject> player;
    std::string state;      // for inspection
    int currTargetIdx = 0;  // index of the spot it walks to
    bool isReverse = false;
    float timer = 0;  // seconds since the last successful sighting
};

}  // namespace pundo
