#pragma once

#include <vector>

#include "engine/data/TemplateOnDemand.h"
#include "game/events/kinds/ThiefEvent.h"

namespace pundo {

class NPCBowlThief;
class PundoAssemblingSystem;

// A thief who takes the cart's bowls and runs round the town with them until the baton brings him down.
class EventBowlThief : public ThiefEvent {
public:
    static void Describe(Type<EventBowlThief>& type);

    EventBowlThief() : ThiefEvent(OneTimePopUpTypeEnum::ThiefBowl, PermanentNotifID::BowlThief) {}

    void ExecuteEvent() override { EventStart(); }
    bool IsEventAvailable() override { return IsOpenStateAvailable() && IsTimeOfDayAvailable(); }
    bool CanExecuteEvent() override { return CheckBowl(); }

    void SpawnBowlThief();
    // At the change of day a thief still about is taken away, and the bowls come back.
    void ResolveEventOnNextDay();
    bool CheckBowl() const;

    Ref<NPCBowlThief> CurrentThief() const;

private:
    void OnFirstFrame() override;
    void Initialise();
    void SendThief() override { SpawnBowlThief(); }

    TemplateOnDemand bowlThief;  // made when it first comes
    Ref<SceneObject> spawnPoint;
    Ref<SceneObject> gerobakPosition;
    std::vector<Ref<SceneObject>> runningPositions;
    Ref<PundoAssemblingSystem> _assemblingSystem;
};

}  // namespace pundo
