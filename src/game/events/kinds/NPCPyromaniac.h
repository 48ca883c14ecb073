#pragma once

#include "engine/core/Event.h"
#include "game/events/npc/NPCEventBaseClass.h"
#include "game/framework/simpleFSM.h"
#include "game/player/hands/IPunchableObject.h"

namespace pundo {

class AudioSource;
class EnemyHealthDisplay;
class EventPyromaniac;
class PundoSystem;
class RagdollController;

// The fire lady: she walks up to the soup cart, spends four seconds lighting rubbish on it and runs off. One punch
// knocks her down.
class NPCPyromaniac : public NPCEventBaseClass, public IPunchableObject {
public:
    enum class NPCState { WalkToTarget, Action, WalkToDespawn, Dead };

    static constexpr float kActionDuration = 4;  // seconds
    static constexpr float kRemovalDelay = 4;
    static constexpr float kReachDistance = 1.25f;  // metres from her place at the cart

    static void Describe(Type<NPCPyromaniac>& type);

    void SpawnNPC(Ref<SceneObject> spawnPos, Ref<SceneObject> destination, Ref<EventPyromaniac> manager,
                  Ref<PundoSystem> soup);
    bool Punched(bool is1HitPunch) override;
    void OnPunched(Ref<SceneObject> punchPosition, int damage);
    // Down at once, with nothing earned.
    void OnPunchedStaff(Ref<SceneObject> punchPosition);
    void ClearObstacle() { _isPunchable = false; }
    void RemoveNPC();
    void Despawn();

    NPCState CurrentState() const { return _fsm.currentstate; }
    bool HasBeenPunched() const { return _hasBeenPunched; }

    int maxHealth = 1;
    int currentHealth = 0;
    float seatOffset = 0.9f;  // metres before the cart
    Event<> OnEventFinished;
    Event<> OnEventStarted;

private:
    void InitFSM() override;
    void OnFrame() override;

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
    Ref<SceneObject> lighterObject;

    simpleFSM<NPCState> _fsm;
    std::string currentState;  // for inspection
    float timer = 0;           // seconds of the action left
    float _timer = 0;          // seconds since the knock-down
    bool _isPunchable = true;
    bool _hasBeenPunched = false;
    bool _is1HitPunch = false;
    Ref<SceneObject> _hitPos;
    Ref<SceneObject> playerTransform;
    Ref<SceneObject> targetPos;
    Ref<PundoSystem> _targetGerobak;
    Ref<EventPyromaniac> _manager;
};

}  // namespace pundo
