#pragma once

#include "engine/data/TemplateOnDemand.h"
#include "game/events/kinds/ThiefEvent.h"

namespace pundo {

class NPCItemThief;

// A thief who walks into the stall and makes off with one of the things that stand there.
class EventItemThief : public ThiefEvent {
public:
    static void Describe(Type<EventItemThief>& type);

    EventItemThief() : ThiefEvent(OneTimePopUpTypeEnum::ThiefItem, PermanentNotifID::ItemThief) {}

    bool IsEventAvailable() override { return IsOpenStateAvailable() && IsTimeOfDayAvailable(); }
    void ExecuteEvent() override { EventStart(); }

    // Brings the item thief; the name is the one the stall's data and tools know.
    void SpawnStockThief();

    Ref<NPCItemThief> CurrentThief() const;

private:
    void OnFirstFrame() override;
    void Initialise();
    void SendThief() override { SpawnStockThief(); }

    TemplateOnDemand npcItemThief;  // made when it first comes
    Ref<SceneObject> spawnPoint;
    Ref<SceneObject> targetPosition;
};

}  // namespace pundo
