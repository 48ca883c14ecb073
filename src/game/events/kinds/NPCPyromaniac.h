#pragma once

#include "engine/core/Event.h"
#include "game/events/npc/PunchableEventNPC.h"
#include "game/framework/simpleFSM.h"

namespace pundo {

class EventPyromaniac;
class PundoSystem;

// The fire lady: she walks up to the soup cart, spends four seconds lighting rubbish on it and runs off. One punch
// knocks her down.
class NPCPyromaniac : public PunchableEventNPC {
public:
    enum class NPCState { WalkToTarget, Action, WalkToDespawn, Dead };

    static constexpr float kActionDuration = 4;     // seconds
    static constexpr float kRemovalDelay = 4;       // seconds
    static constexpr float kReachDistance = 1.25f;  // metres from her place at the cart

    static void Describe(Type<NPCPyromaniac>& type);

    void SpawnNPC(Ref<SceneObject> spawnPos, Ref<SceneObject> destination, Ref<EventPyromaniac> manager,
                  Ref<PundoSystem> soup);
    // Down at once, with nothing earned.
    void OnPunchedStaff(Ref<SceneObject> punchPosition);
    void ClearObstacle() { _isPunchable = false; }
    void RemoveNPC();
    void Despawn();

    NPCState CurrentState() const { return _fsm.currentstate; }

    float seatOffset = 0.9f;  // metres before the cart
    Event<> OnEventFinished;
    Event<> OnEventStarted;

private:
    void InitFSM() override;
    void OnFrame() override;
    void KnockedDown() override;

    void WalkToTargetEnter();
    void WalkToTargetUpdate();
    void ActionEnter();
    void ActionUpdate();
    void ActionExit();
    void WalkToDespawnEnter();
    void WalkToDespawnUpdate();
    void DeadEnter();
    void DeadUpdate();

    Ref<SceneObject> lighterObject;

    simpleFSM<NPCState> _fsm;
    std::string currentState;  // for inspection
    float timer = 0;           // seconds of the action left
    float _timer = 0;          // seconds since the knock-down
    Ref<SceneObject> targetPos;
    Ref<PundoSystem> _targetGerobak;
    Ref<EventPyromaniac> _manager;
};

}  // namespace pundo
