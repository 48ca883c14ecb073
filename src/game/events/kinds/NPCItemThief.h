#pragma once

#include <vector>

#include "engine/core/Callback.h"
#include "game/events/npc/BatonThief.h"
#include "game/framework/simpleFSM.h"

namespace pundo {

class Collider;
class EnemyHealthDisplay;
class EnemyTargetInteractable;
class PickablesScript;
class RagdollController;
class RestoSeat;
class RestoTable;

// Walks to a spot in the stall, looks over the items about it and makes off with one: a chair with a diner on it, a
// table, a decoration. What he gets out with is gone; the baton makes him drop it.
class NPCItemThief : public BatonThief {
public:
    enum class ItemThiefState { WalkToTarget, WalkToItem, RunToSpawn, WalkToSpawn, Despawn };

    static constexpr float kReach = 0.5f;        // metres, to the spot and to the item
    static constexpr float kExitReach = 1;       // metres, to the spawn point
    static constexpr float kChoiceDelay = 0.2f;  // seconds from the spot to his choice
    static constexpr float kParticleLife = 1;    // seconds
    // Coming no nearer to his item for this long, he takes it for out of reach: he tries another, or leaves.
    static constexpr float kGiveUpAfter = 5;   // seconds
    static constexpr float kNearerBy = 0.05f;  // metres that count as coming nearer

    static void Describe(Type<NPCItemThief>& type);

    void Initialized(Ref<SceneObject> target, Ref<SceneObject> spawn);
    // Something entered his detection volume.
    void TriggerDetection(Ref<Collider> other);
    void SetStealItem();
    void GetDamaged(Ref<SceneObject> attacker, int damage);
    // A blow of the baton, through his tool target, which knows where it came from.
    void OnHit(int damage);
    void Death(Ref<SceneObject> attacker);
    void Despawn();

    ItemThiefState CurrentState() const { return thiefState.currentstate; }
    bool HasStolen() const { return hasStole; }
    bool IsDead() const { return isDead; }
    Ref<PickablesScript> SelectedItem() const { return selectedPickable; }
    const std::vector<Ref<PickablesScript>>& Candidates() const { return itemPickables; }

    std::vector<Callback<>> onDespawn;
    float maxHealth = 20;               // health points
    float currentHealth = 0;            // health points
    float maxItemCheckBeforeSteal = 6;  // how many he looks at before he takes one

private:
    void OnFirstFrame() override;
    void OnFrame() override;
    void InitFSM() override;

    void WalkToTargetEnter();
    void WalkToTargetUpdate();
    void WalkToItemEnter();
    void WalkToItemUpdate();
    void RunToSpawnEnter();
    void WalkToSpawnEnter();
    void ToSpawnUpdate();
    // The chosen item is still there to be taken: not gone, not bagged, not in the player's hands.
    bool IsSelectedItemThere() const;
    // Drops an item he cannot get at from his choices and chooses again.
    void GiveUpOnItem();
    void Steal();
    // A choice made before the theft or the fall comes too late once either has happened.
    void ScheduledStealItem();

    Ref<EnemyHealthDisplay> healthDisplay;
    Ref<EnemyTargetInteractable> toolTarget;
    Ref<SceneObject> itemPosition;
    Ref<SceneObject> detectCollider;
    Ref<SceneObject> deathParticle;
    Ref<SceneObject> particlePosition;
    Ref<RagdollController> ragdollController;
    float ragdollForce = 30;  // newtons, pushing the ragdoll when he falls
    float despawnDelay = 4;   // seconds
    Ref<SceneObject> sfxJalan;

    simpleFSM<ItemThiefState> thiefState;
    std::string _currentState;  // for inspection
    Ref<SceneObject> spawnPosition;
    Ref<SceneObject> targetPosition;
    bool hasStole = false;
    bool isDead = false;
    std::vector<Ref<PickablesScript>> itemPickables;
    Ref<PickablesScript> selectedPickable;
    float _nearestToItem = 0;  // metres, the closest he has come to the chosen item
    float _sinceNearer = 0;    // seconds since he last came nearer to it
    Ref<RestoSeat> _stealedRestoSeat;
    Ref<RestoTable> _stealedRestoTable;
};

}  // namespace pundo
