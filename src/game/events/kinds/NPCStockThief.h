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

// Walks up to the cart, takes a share of one ingredient's stock and runs off with a box of it; the baton makes him
// drop it.
class NPCStockThief : public BatonThief {
public:
    static constexpr float kReach = 0.5f;         // metres, to the cart
    static constexpr float kExitReach = 1;        // metres, to the spawn point
    static constexpr float kStockDropHeight = 2;  // metres above where he falls
    static constexpr float kParticleLife = 1;     // seconds

    static void Describe(Type<NPCStockThief>& type);

    void Initialized(Ref<SceneObject> gerobak, Ref<SceneObject> spawn, float percentage);
    // The ingredients he may take that the cart has in stock, in the order of his list.
    std::vector<Ref<BuildItem>> ItemsWithStock() const;
    void LookForRandomItem();
    // Goes to a point; nothing sends him anywhere but the cart and back.
    void RuntoPosition(Ref<SceneObject> position, bool isRunning);
    void GetDamaged(Ref<SceneObject> attacker, int damage);
    // A blow of the baton, through his tool target, which knows where it came from.
    void OnHit(int damage);
    void Death(Ref<SceneObject> attacker);
    void Despawn();

    ThiefState CurrentState() const { return thiefState.currentstate; }
    bool HasStolen() const { return hasStole; }
    bool IsDead() const { return isDead; }
    int StealAmount() const { return stealAmount; }
    Ref<BuildItem> SelectedItem() const { return selectedItemToSteal; }
    Ref<BuildItem> StolenItem() const { return currentStealItems; }

    std::vector<Callback<>> onDespawn;
    std::vector<Ref<BuildItem>> itemToSteal;
    float maxHealth = 20;       // health points
    float currentHealth = 0;    // health points
    float percentToSteal = 50;  // of the ingredient's stock, 0 to 100

private:
    void OnFrame() override;
    void InitFSM() override;

    void SetDestination();
    void ToGerobakState();
    void RunningSetup();
    void RunningToSpawnPoint();
    // What he carries off: the pack's looks alone, in his hands.
    void ShowCarriedStock();

    Ref<EnemyHealthDisplay> healthDisplay;
    Ref<EnemyTargetInteractable> toolTarget;
    Ref<RagdollController> ragdollController;
    float ragDollForce = 30;  // newtons, pushing the ragdoll when he falls
    float despawnDelay = 4;   // seconds
    Ref<SceneObject> stockBuildPosition;
    Ref<SceneObject> deathParticle;
    Ref<SceneObject> particlePosition;
    Ref<SceneObject> sfxJalan;

    simpleFSM<ThiefState> thiefState;
    std::string currentState;  // for inspection
    Ref<SceneObject> spawnPosition;
    Ref<SceneObject> gerobakPosition;
    Ref<BuildItem> selectedItemToSteal;
    Ref<BuildItem> currentStealItems;
    int stealAmount = 0;  // pieces
    bool hasStole = false;
    bool isDead = false;
    Ref<PundoAssemblingSystem> assemblingSystem;
};

}  // namespace pundo
