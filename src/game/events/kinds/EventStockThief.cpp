/*
 * Sends a thief to the cart, provided that the cart holds something he wants. CanExecuteEvent asks
 * StockExist, which compares the template's wish list with the assembling system's stock.
 * Execution then starts the event at once, with no delay of its own, and the base class calls back
 * through SendThief to have him made.
 */
#include "game/events/kinds/EventStockThief.h"

#include "game/events/kinds/NPCStockThief.h"
#include "game/framework/GameManager.h"
#include "game/kitchen/orders/PundoSystem.h"
#include "game/kitchen/station/PundoAssemblingSystem.h"
#include "game/ui/tips/OneTimePopUpManagers.h"

namespace pundo {

void EventStockThief::Describe(Type<EventStockThief>& type) {
    using Self = EventStockThief;
    type.Base<ThiefEvent>();
    type.Field("stockThief", &Self::stockThief).Required();
    type.Field("spawnPosition", &Self::spawnPosition).Required();
    type.Field("gerobakPosition", &Self::gerobakPosition).Required();
    type.Field("percentageToSteal", &Self::percentageToSteal).Required();
}

void EventStockThief::OnFirstFrame() {
    GameManager::WaitUntilInitialize({this, &EventStockThief::Initialise});
}

void EventStockThief::Initialise() {
    // Fetched before subscribing, so that StockExist can already use it when the manager first
    // asks. Without a kitchen it stays null and the event cannot execute.
    if (const auto kitchen = PundoSystem::Existing()) _assemblingSystem = kitchen->assemblingSystem;
    SubscribeToManager();
}

// Whether the cart has any of what the thief's template is after.
bool EventStockThief::StockExist() {
    // Rebuilt on each call, so nothing sold out since the last one lingers. Of three wanted
    // ingredients with one sold out, two are listed and the answer is true.
    itemWithStock.clear();
    // The wish list is read from the template itself, so this check needs no thief in the scene.
    const Ref<SceneObject> made = stockThief.Get();
    const auto thief = made ? made->Get<NPCStockThief>() : Ref<NPCStockThief>{};
    if (!thief || !_assemblingSystem) return false;
    for (const Ref<BuildItem>& item : thief->itemToSteal) {
        if (item && _assemblingSystem->IsIngredientStockAvailable(item)) itemWithStock.push_back(item);
    }
    return !itemWithStock.empty();
}

void EventStockThief::ExecuteEvent() {
    GameEvent::ExecuteEvent();
    EventStart();
}

Ref<NPCStockThief> EventStockThief::CurrentThief() const {
    return Thief().As<NPCStockThief>();
}

void EventStockThief::SpawnStockThief() {
    if (Thief()) return;
    const Ref<SceneObject> spawned =
        Instantiate(stockThief.Get(), spawnPosition->Position(), spawnPosition->Rotation());
    const auto thief = spawned->Get<NPCStockThief>();
    thief->Initialized(gerobakPosition, spawnPosition, percentageToSteal);
    Watch(thief, thief->onDespawn);
    if (const auto tips = OneTimePopUpManagers::Existing()) tips->TryShowPopUp(OneTimePopUpTypeEnum::ToolPentungan);
}

}  // namespace pundo
