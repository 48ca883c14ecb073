#pragma once

#include "engine/core/Event.h"
#include "game/events/npc/PunchableEventNPC.h"
#include "game/framework/simpleFSM.h"

namespace pundo {

class BomBombi;
class EventBombi;

// The bomb carrier: he walks up to a seat of the dining room, spends four seconds planting a bomb before it and runs
// off. One punch knocks him down, and one knocked down before the bomb is planted leaves none.
class NPCBombi : public PunchableEventNPC {
public:
    enum class BombiState { WalkToTarget, SearchingBomPos, PlantingBomb, WalkToDespawn, Dead };

    static constexpr float PUT_BOMB_DUR = 4;          // seconds
    static constexpr float BOMB_COUNTDOWN_TIME = 15;  // seconds
    static constexpr float DEAD_DESPAWN_DELAY = 2;    // seconds
    static constexpr float kReachDistance = 1.25f;    // metres from the seat

    static void Describe(Type<NPCBombi>& type);

    void SpawnNPC(Ref<SceneObject> spawnPoint, Ref<SceneObject> seat, Ref<EventBombi> manager);
    // The chosen seat was lifted: he gives up and leaves.
    void TablePickedUp();
    // Leaves the world at once, telling the event.
    void RemoveNPC();
    void Despawn();

    BombiState CurrentState() const { return _fsm.currentstate; }
    Ref<BomBombi> PlantedBomb() const { return _spawnedBomb; }

    float bombOffset = 0.6f;  // metres before the seat
    Event<> OnBombStarted;
    Event<> OnBombFinished;

private:
    void InitFSM() override;
    void OnFrame() override;
    void KnockedDown() override;
    void StopWatchingSeat();
    // A bomb that he planted counts down still.
    bool BombTicks() const;

    void WalkToTargetEnter();
    void WalkToTargetUpdate();
    void PlantingBombEnter();
    void PlantingBombUpdate();
    void PlantingBombExit();
    void WalkToDespawnEnter();
    void WalkToDespawnUpdate();
    void DeadEnter();
    void DeadUpdate();

    Ref<SceneObject> bombVisualOnModel;
    Ref<SceneObject> bombTemplate;

    simpleFSM<BombiState> _fsm;
    std::string currentState;  // for inspection
    Ref<BomBombi> _spawnedBomb;
    Ref<SceneObject> _bombPos;
    Ref<SceneObject> _targetSeat;
    Ref<EventBombi> _manager;
    float _plantCountdown = 0;    // seconds
    float _removalCountdown = 0;  // seconds
};

}  // namespace pundo
