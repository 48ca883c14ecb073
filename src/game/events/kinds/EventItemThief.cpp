#include "game/events/kinds/EventItemThief.h"

#include "game/events/kinds/NPCItemThief.h"
#include "game/events/warnings/PermanentNotifyManager.h"
#include "game/framework/GameManager.h"
#include "game/ui/tips/OneTimePopUpManagers.h"

namespace pundo {

void EventItemThief::Describe(Type<EventItemThief>& type) {
    using Self = EventItemThief;
    type.Base<GameEvent>();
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

void EventItemThief::EventStart() {
    if (const auto tips = OneTimePopUpManagers::Existing()) tips->TryShowPopUp(OneTimePopUpTypeEnum::ThiefItem);
    GameEvent::EventStart();
    StartRoutine(SpawnAfterDelay());
}

Routine EventItemThief::SpawnAfterDelay() {
    co_await Seconds(spawnDelay);
    SpawnStockThief();
}

void EventItemThief::SpawnStockThief() {
    if (_currentThief) return;
    const Ref<SceneObject> thief = Instantiate(npcItemThief, spawnPoint->Position(), spawnPoint->Rotation());
    _currentThief = thief->Get<NPCItemThief>();
    _currentThief->Initialized(targetPosition, spawnPoint);
    PermanentNotifyManager::Instance()->AddNotify(PermanentNotifID::ItemThief);
    _currentThief->onDespawn.push_back({this, &EventItemThief::OnThiefDespawned});
}

void EventItemThief::OnThiefDespawned() {
    _currentThief = nullptr;
    EventFinish();
    EventCleared();
}

void EventItemThief::EventCleared() {
    GameEvent::EventCleared();
    if (const auto warnings = PermanentNotifyManager::Existing()) warnings->RemoveNotify(PermanentNotifID::ItemThief);
}

}  // namespace pundo
