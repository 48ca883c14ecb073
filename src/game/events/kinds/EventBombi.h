#pragma once

#include <vector>

#include "engine/data/TemplateOnDemand.h"
#include "game/events/core/GameEvent.h"

namespace pundo {

class NPCBombi;
class RestoSeat;

// Now and then, while the stall is open, a man walks in and plants a bomb before one of the dining room's seats.
class EventBombi : public GameEvent {
public:
    static void Describe(Type<EventBombi>& type);

    // Open, with a seat placed.
    bool IsEventAvailable() override;
    void ExecuteEvent() override;
    void EventStart() override;
    void ResetEvent() override;

    // With no seat standing in the dining room nobody comes, and the event waits for the next day.
    void SpawnBombi();
    // An active seat at random; empty when none stands in the dining room.
    Ref<SceneObject> GetSeatForPlantingBomb();
    void HandleBombFinished();

    bool IsAnyNPCBombiActive() const;
    Ref<NPCBombi> CurrentCarrier() const { return _currentBombiNPC; }

    bool HasPlantedBomb = false;  // a bomb of this event counts down

private:
    TemplateOnDemand npc;  // made when it first comes
    Ref<SceneObject> spawnPos;
    Ref<SceneObject> actionPos;
    std::vector<Ref<RestoSeat>> _availableSeats;
    Ref<NPCBombi> _currentBombiNPC;
};

}  // namespace pundo
