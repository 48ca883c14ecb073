#pragma once

#include "engine/core/Event.h"
#include "game/events/npc/NPCEventBaseClass.h"
#include "game/framework/simpleFSM.h"
#include "game/player/hands/IPunchableObject.h"

namespace pundo {

class AudioSource;
class CustomerPundo;
class EnemyHealthDisplay;
class EventArsonistKid;
class RagdollController;

// A kid who runs up to a diner who is eating, holds a blowtorch to the bowl and runs off. One punch knocks him down.
class NPCArsonistKid : public NPCEventBaseClass, public IPunchableObject {
public:
    enum class NPCState { WalkToTarget, Action, WalkToDespawn, Dead };

    static constexpr float TORCHING_DUR = 4;  // seconds
    static constexpr float HOT_PLATE_DUR = 4;
    static constexpr float kRemovalDelay = 4;
    static constexpr float kReachDistance = 1;  // metres from the diner

    static void Describe(Type<NPCArsonistKid>& type);

    void SpawnNPC(Ref<SceneObject> spawnPos, Ref<SceneObject> destination, Ref<EventArsonistKid> manager,
                  Ref<CustomerPundo> customer);
    bool Punched(bool is1HitPunch) override;
    void OnPunched(Ref<SceneObject> punchPosition, int damage);
    // Leaves the world; the event is told first unless it asks not to be.
    void Despawn();
    void MakeUnpunchable() { _isPunchable = false; }

    NPCState CurrentState() const { return _fsm.currentstate; }
    bool HasBeenPunched() const { return _hasBeenPunched; }

    int maxHealth = 1;
    int currentHealth = 0;
    Event<> OnEventStarted;
    Event<> OnEventFinished;

private:
    void InitFSM() override;
    void OnFrame() override;
    bool IsTargetEating() const;

    void WalkToTargetEnter();
    void WalkToTargetUpdate();
    void ActionEnter();
    void ActionUpdate();
    void ActionExit();
    void WalkToDespawnEnter();
    void WalkToDespawnUpdate();
    void DeadEnter();
    void DeadUpdate();

    Ref<EnemyHealthDisplay> healthDisplay;
    Ref<RagdollController> ragdollController;
    Ref<SceneObject> ragdollHips;
    Ref<SceneObject> deathEffectTemplate;
    Ref<AudioSource> despawnAudioSource;
    Ref<SceneObject> torchObject;

    simpleFSM<NPCState> _fsm;
    std::string currentState;  // for inspection
    bool _isPunchable = true;
    bool _hasBeenPunched = false;
    bool _is1HitPunch = false;
    Ref<SceneObject> _hitPos;
    Ref<SceneObject> playerTransform;
    Ref<CustomerPundo> _targetCustomer;
    Ref<EventArsonistKid> _manager;
    float _torchCountdown = 0;    // seconds
    float _removalCountdown = 0;  // seconds, rising
};

}  // namespace pundo
