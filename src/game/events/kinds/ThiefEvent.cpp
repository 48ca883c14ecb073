/*
 * Runs a thief's event from its start to his going: EventStart shows the tip and starts the delay,
 * SendThief brings him, and Watch hooks OnThiefDespawned to his despawn list, which finishes and
 * clears the event.
 */
#include "game/events/kinds/ThiefEvent.h"

#include "engine/data/Type.h"
#include "game/events/npc/BatonThief.h"
#include "game/events/warnings/PermanentNotifyManager.h"
#include "game/ui/tips/OneTimePopUpManagers.h"

namespace pundo {

void ThiefEvent::Describe(Type<ThiefEvent>& type) {
    type.Base<GameEvent>();
}

void ThiefEvent::EventStart() {
    if (const auto tips = OneTimePopUpManagers::Existing()) tips->TryShowPopUp(tip);
    GameEvent::EventStart();
    StartRoutine(SendAfterDelay());
}

Routine ThiefEvent::SendAfterDelay() {
    co_await Seconds(spawnDelay);
    SendThief();
}

void ThiefEvent::Watch(Ref<BatonThief> sent, std::vector<Callback<>>& onDespawn) {
    thief = std::move(sent);
    PermanentNotifyManager::Instance()->AddNotify(warning);
    onDespawn.push_back({this, &ThiefEvent::OnThiefDespawned});
}

void ThiefEvent::OnThiefDespawned() {
    // Dropped first, so that code run by the two calls below finds no thief.
    thief = nullptr;
    EventFinish();
    EventCleared();
}

void ThiefEvent::EventCleared() {
    GameEvent::EventCleared();
    if (const auto warnings = PermanentNotifyManager::Existing()) warnings->RemoveNotify(warning);
}

}  // namespace pundo
