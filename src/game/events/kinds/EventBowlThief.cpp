/*
 * Spawns the thief who goes for the cart's bowls and settles the event if he is still about when
 * the day changes. Initialise, run once the game manager is ready, finds the assembling system and
 * hooks the day change. ThiefEvent keeps hold of the thief through Watch, Thief and LetGo.
 */
#include "game/events/kinds/EventBowlThief.h"

#include "game/business_day/clock/DayNightManager.h"
#include "game/events/kinds/NPCBowlThief.h"
#include "game/framework/GameManager.h"
#include "game/kitchen/orders/PundoSystem.h"
#include "game/kitchen/station/PundoAssemblingSystem.h"

namespace pundo {

void EventBowlThief::Describe(Type<EventBowlThief>& type) {
    using Self = EventBowlThief;
    type.Base<ThiefEvent>();
    type.Field("bowlThief", &Self::bowlThief).Required();
    type.Field("spawnPoint", &Self::spawnPoint).Required();
    type.Field("gerobakPosition", &Self::gerobakPosition).Required();
    type.Field("runningPositions", &Self::runningPositions);
}

void EventBowlThief::OnFirstFrame() {
    GameManager::WaitUntilInitialize({this, &EventBowlThief::Initialise});
}

void EventBowlThief::Initialise() {
    if (const auto kitchen = PundoSystem::Existing()) _assemblingSystem = kitchen->assemblingSystem;
    if (const auto clock = DayNightManager::Existing())
        clock->OnChangeDay.Add(this, &EventBowlThief::ResolveEventOnNextDay);
    SubscribeToManager();
}

bool EventBowlThief::CheckBowl() const {
    // Until Initialise has found the assembling system this is false, so CanExecuteEvent refuses
    // the event.
    return _assemblingSystem && _assemblingSystem->IsBowlAvailable();
}

Ref<NPCBowlThief> EventBowlThief::CurrentThief() const {
    return Thief().As<NPCBowlThief>();
}

void EventBowlThief::SpawnBowlThief() {
    // One thief at a time: a second call while one is held spawns nobody.
    if (Thief()) return;
    const Ref<SceneObject> spawned = Instantiate(bowlThief.Get(), spawnPoint->Position(), spawnPoint->Rotation());
    const auto thief = spawned->Get<NPCBowlThief>();
    thief->Initialized(gerobakPosition, runningPositions);
    Watch(thief, thief->onDespawn);
}

void EventBowlThief::ResolveEventOnNextDay() {
    const auto thief = LetGo().As<NPCBowlThief>();
    // On a day change with no thief held, the bowls and the event's state stay untouched.
    if (!thief) return;
    thief->ForceDestroy();
    if (_assemblingSystem) _assemblingSystem->EnableBowl(true);
    EventFinish();
    EventCleared();
}

}  // namespace pundo
