#pragma once

#include "engine/core/Event.h"
#include "game/events/npc/PunchableEventNPC.h"
#include "game/framework/simpleFSM.h"

namespace pundo {

class CustomerPundo;
class EventArsonistKid;

// A kid who runs up to a diner who is eating, holds a blowtorch to the bowl and runs off. One punch knocks him down.
class NPCArsonistKid : public PunchableEventNPC {
public:
    enum class NPCState { WalkToTarget, Action, WalkToDespawn, Dead };

    static constexpr float TORCHING_DUR = 4;    // seconds
    static constexpr float HOT_PLATE_DUR = 4;   // seconds
    static constexpr float kRemovalDelay = 4;   // seconds
    static constexpr float kReachDistance = 1;  // metres from the diner

    static void Describe(Type<NPCArsonistKid>& type);

    void SpawnNPC(Ref<SceneObject> spawnPos, Ref<SceneObject> destination, Ref<EventArsonistKid> manager,
                  Ref<CustomerPundo> customer);
    // Leaves the world; the event is told first unless it asks not to be.
    void Despawn();

    NPCState CurrentState() const { return _fsm.currentstate; }

    Event<> OnEventStarted;
    Event<> OnEventFinished;

private:
    void InitFSM() override;
    void OnFrame() override;
    void KnockedDown() override;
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

    Ref<SceneObject> torchObject;

    simpleFSM<NPCState> _fsm;
    std::string currentState;  // for inspection
    Ref<CustomerPundo> _targetCustomer;
    Ref<EventArsonistKid> _manager;
    float _torchCountdown = 0;    // seconds
    float _removalCountdown = 0;  // seconds, rising
    bool _burned = false;         // the torch has been put to the diner
};

}  // namespace pundo
