/*
 * Joins the event manager once the game manager is initialized, and puts a thief made from the
 * template at the spawn point when the base class asks for one through SendThief.
 */
#include "game/events/kinds/EventItemThief.h"

#include "game/events/kinds/NPCItemThief.h"
#include "game/framework/GameManager.h"

namespace pundo {

void EventItemThief::Describe(Type<EventItemThief>& type) {
    using Self = EventItemThief;
    type.Base<ThiefEvent>();
    type.Field("npcItemThief", &Self::npcItemThief).Required();
    type.Field("spawnPoint", &Self::spawnPoint).Required();
    type.Field("targetPosition", &Self::targetPosition).Required();
}

void EventItemThief::OnFirstFrame() {
    GameManager::WaitUntilInitialize({this, &EventItemThief::Initialise});
}

void EventItemThief::Initialise() {
    SubscribeToManager();
}

Ref<NPCItemThief> EventItemThief::CurrentThief() const {
    return Thief().As<NPCItemThief>();
}

void EventItemThief::SpawnStockThief() {
    // One thief at a time: while the base still holds one, a second call makes nothing.
    if (Thief()) return;
    const Ref<SceneObject> spawned = Instantiate(npcItemThief.Get(), spawnPoint->Position(), spawnPoint->Rotation());
    const auto thief = spawned->Get<NPCItemThief>();
    thief->Initialized(targetPosition, spawnPoint);
    Watch(thief, thief->onDespawn);
}

}  // namespace pundo
