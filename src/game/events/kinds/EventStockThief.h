#pragma once

#include <vector>

#include "game/events/core/GameEvent.h"

namespace pundo {

class BuildItem;
class NPCStockThief;
class PundoAssemblingSystem;

// A thief who takes a share of one of the cart's ingredients while it has any of those he is after.
class EventStockThief : public GameEvent {
public:
    static void Describe(Type<EventStockThief>& type);

    bool IsEventAvailable() override { return IsOpenStateAvailable() && IsTimeOfDayAvailable(); }
    bool CanExecuteEvent() override { return StockExist(); }
    void ExecuteEvent() override;
    void EventStart() override;
    void EventCleared() override;

    bool StockExist();
    void SpawnStockThief();
    void OnThiefDespawned();

    Ref<NPCStockThief> CurrentThief() const { return _currentThief; }

    float percentageToSteal = 0;  // percent of the chosen ingredient's stock; the data sets it

private:
    void OnFirstFrame() override;
    void Initialise();
    Routine SpawnAfterDelay();

    Ref<SceneObject> stockThief;
    Ref<SceneObject> spawnPosition;
    Ref<SceneObject> gerobakPosition;
    Ref<NPCStockThief> _currentThief;
    std::vector<Ref<BuildItem>> itemWithStock;
    Ref<PundoAssemblingSystem> _assemblingSystem;
};

}  // namespace pundo
