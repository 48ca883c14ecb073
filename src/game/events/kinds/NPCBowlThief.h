#pragma once

#include <vector>

#include "engine/core/Callback.h"
#include "game/events/kinds/ThiefState.h"
#include "game/events/npc/BatonThief.h"
#include "game/framework/simpleFSM.h"

namespace pundo {

class BuildItem;
class EnemyHealthDisplay;
class EnemyTargetInteractable;
class PundoAssemblingSystem;
class RagdollController;

// Walks up to the cart, takes its bowls and runs a loop of the town with them, for ever; the baton ends it.
class NPCBowlThief : public BatonThief {
public:
    static constexpr float kReach = 0.5f;        // metres, to the cart and to each running point
    static constexpr float kBowlDropHeight = 2;  // metres above where he falls
    static constexpr float kParticleLife = 1;    // seconds

    static void Describe(Type<NPCBowlThief>& type);

    void Initialized(Ref<SceneObject> gerobak, std::vector<Ref<SceneObject>> running);
    void Hitted(Ref<SceneObject> attacker, int damage);
    // A blow of the baton, through his tool target, which knows where it came from.
    void OnHit(int damage);
    void Death(Ref<SceneObject> attacker);
    void Despawn();
    // Gone at once, without telling anyone.
    void ForceDestroy();

    ThiefState CurrentState() const { return thiefState.currentstate; }
    bool HasStolen() const { return hasStole; }
    bool IsDead() const { return isDead; }

    std::vector<Callback<>> onDespawn;
    float maxHealth = 20;     // health points
    float currentHealth = 0;  // health points

private:
    void OnFrame() override;
    void InitFSM() override;

    void ToGerobakEnter();
    void ToGerobakUpdate();
    void RunToPositionEnter();
    void RunToPositionUpdate();

    Ref<EnemyHealthDisplay> healthDisplay;
    Ref<EnemyTargetInteractable> toolTarget;
    Ref<BuildItem> bowlItem;
    Ref<SceneObject> bowlPosition;
    Ref<RagdollController> ragdollController;
    float ragDollForce = 30;  // newtons, pushing the ragdoll when he falls
    float despawnDelay = 4;   // seconds
    Ref<SceneObject> deathParticle;
    Ref<SceneObject> particlePosition;
    Ref<SceneObject> sfxJalan;

    simpleFSM<ThiefState> thiefState;
    std::string currentState;  // for inspection
    std::vector<Ref<SceneObject>> runningPositions;
    Ref<SceneObject> gerobakPosition;
    int runPosIndex = 0;  // index of the spot it runs to
    bool hasStole = false;
    bool isDead = false;
    Ref<PundoAssemblingSystem> _assemblingSystem;
};

}  // namespace pundo
