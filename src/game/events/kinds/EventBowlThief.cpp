#include "game/events/kinds/EventBowlThief.h"

#include "game/business_day/clock/DayNightManager.h"
#include "game/events/kinds/NPCBowlThief.h"
#include "game/events/warnings/PermanentNotifyManager.h"
#include "game/framework/GameManager.h"
#include "game/kitchen/orders/PundoSystem.h"
#include "game/kitchen/station/PundoAssemblingSystem.h"
#include "game/ui/tips/OneTimePopUpManagers.h"

namespace pundo {

void EventBowlThief::Describe(Type<EventBowlThief>& type) {
    using Self = EventBowlThief;
    type.Base<GameEvent>();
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
    return _assemblingSystem && _assemblingSystem->IsBowlAvailable();
}

void EventBowlThief::EventStart() {
    if (const auto tips = OneTimePopUpManagers::Existing()) tips->TryShowPopUp(OneTimePopUpTypeEnum::ThiefBowl);
    GameEvent::EventStart();
    StartRoutine(SpawnAfterDelay());
}

Routine EventBowlThief::SpawnAfterDelay() {
    co_await Seconds(spawnDelay);
    SpawnBowlThief();
}

void EventBowlThief::SpawnBowlThief() {
    if (_activeBowlThief) return;
    const Ref<SceneObject> thief = Instantiate(bowlThief, spawnPoint->Position(), spawnPoint->Rotation());
    _activeBowlThief = thief->Get<NPCBowlThief>();
    _activeBowlThief->Initialized(gerobakPosition, runningPositions);
    PermanentNotifyManager::Instance()->AddNotify(PermanentNotifID::BowlThief);
    _activeBowlThief->onDespawn.push_back({this, &EventBowlThief::OnBowlThiefDespawn});
}

void EventBowlThief::OnBowlThiefDespawn() {
    _activeBowlThief = nullptr;
    EventFinish();
    EventCleared();
}

void EventBowlThief::EventCleared() {
    GameEvent::EventCleared();
    if (const auto warnings = PermanentNotifyManager::Existing()) warnings->RemoveNotify(PermanentNotifID::BowlThief);
}

void EventBowlThief::ResolveEventOnNextDay() {
    const Ref<NPCBowlThief> thief = std::exchange(_activeBowlThief, nullptr);
    if (!thief) return;
    thief->ForceDestroy();
    if (_assemblingSystem) _assemblingSystem->EnableBowl(true);
    EventFinish();
    EventCleared();
}

}  // namespace pundo
