#pragma once

#include <vector>

#include "engine/data/TemplateOnDemand.h"
#include "game/events/kinds/ThiefEvent.h"

namespace pundo {

class BuildItem;
class NPCStockThief;
class PundoAssemblingSystem;

// A thief who takes a share of one of the cart's ingredients while it has any of those he is after.
class EventStockThief : public ThiefEvent {
public:
    static void Describe(Type<EventStockThief>& type);

    EventStockThief() : ThiefEvent(OneTimePopUpTypeEnum::ThiefStock, PermanentNotifID::StockThief) {}

    bool IsEventAvailable() override { return IsOpenStateAvailable() && IsTimeOfDayAvailable(); }
    bool CanExecuteEvent() override { return StockExist(); }
    void ExecuteEvent() override;

    bool StockExist();
    void SpawnStockThief();

    Ref<NPCStockThief> CurrentThief() const;

    float percentageToSteal = 0;  // percent of the chosen ingredient's stock; the data sets it

private:
    void OnFirstFrame() override;
    void Initialise();
    void SendThief() override { SpawnStockThief(); }

    TemplateOnDemand stockThief;  // made when it first comes
    Ref<SceneObject> spawnPosition;
    Ref<SceneObject> gerobakPosition;
    std::vector<Ref<BuildItem>> itemWithStock;
    Ref<PundoAssemblingSystem> _assemblingSystem;
};

}  // namespace pundo
