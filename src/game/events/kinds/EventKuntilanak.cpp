/*
 * Runs the ghost's visit from start to end. A start puts her at the spawn point and sends her
 * towards the front of the shop. From there the visit ends in one of three ways: the candle expels
 * her, her scare completes and drives the customers out, or the day changes. All three come to
 * EventCleared, which destroys her, so _activeKunti is set exactly while the event holds a ghost.
 */
#include "game/events/kinds/EventKuntilanak.h"

#include "game/business_day/clock/DayNightManager.h"
#include "game/customers/spawning/CustomerSpawner.h"
#include "game/events/kinds/NPCKuntilanak.h"
#include "game/events/warnings/PermanentNotifyManager.h"
#include "game/framework/GameManager.h"
#include "game/ui/tips/OneTimePopUpManagers.h"

namespace pundo {

void EventKuntilanak::Describe(Type<EventKuntilanak>& type) {
    using Self = EventKuntilanak;
    type.Base<GameEvent>();
    type.Field("kuntiTemplate", &Self::kuntiTemplate).Required();
    type.Field("spawnPoint", &Self::spawnPoint).Required();
    type.Field("frontOfShopPoint", &Self::frontOfShopPoint).Required();
    type.Operation("UseGhostCandle", &Self::UseGhostCandle);
    type.Operation("OnKuntiScareComplete", &Self::OnKuntiScareComplete);
}

void EventKuntilanak::OnFirstFrame() {
    GameManager::WaitUntilInitialize({this, &EventKuntilanak::Join});
}

void EventKuntilanak::Join() {
    SubscribeToManager();
    // The clock is looked up once, here. If there is none at this moment, the change of day will
    // not end the event.
    if (const auto clock = DayNightManager::Existing()) clock->OnChangeDay.Add(this, &EventKuntilanak::OnNextDay);
}

void EventKuntilanak::OnDestroy() {
    if (const auto clock = DayNightManager::Existing()) clock->OnChangeDay.RemoveOwner(this);
}

void EventKuntilanak::ExecuteEvent() {
    StartRoutine(StartAfterDelay());
}

void EventKuntilanak::EventStart() {
    GameEvent::EventStart();
    SpawnKuntilanak();
}

// A start while she is about only sets the state.
void EventKuntilanak::SpawnKuntilanak() {
    if (_activeKunti) return;
    _activeKunti =
        Instantiate(kuntiTemplate.Get(), spawnPoint->Position(), spawnPoint->Rotation())->Get<NPCKuntilanak>();
    _activeKunti->Initialize(frontOfShopPoint, this);
    PermanentNotifyManager::Instance()->AddNotify(PermanentNotifID::Kunti);
    if (const auto tips = OneTimePopUpManagers::Existing()) tips->TryShowPopUp(OneTimePopUpTypeEnum::Kunti);
}

void EventKuntilanak::UseGhostCandle() {
    if (!_activeKunti) return;
    _activeKunti->GetExpelled();
    EventCleared();
}

void EventKuntilanak::OnKuntiScareComplete() {
    // This must come before EventFinish, which empties _activeKunti: afterwards the test would
    // fail and the harm would go untold.
    if (_activeKunti) TellEventEnded(PermanentNotifID::Kunti, EventEnding::DidHarm);
    ScareAllCustomers();
    EventFinish();
}

void EventKuntilanak::ScareAllCustomers() {
    if (const auto spawner = CustomerSpawner::Existing()) {
        spawner->ForceCustomerToExit(true, CustomerComplaint::AnnoyedByKunti);
    }
}

void EventKuntilanak::EventFinish() {
    GameEvent::EventFinish();
    EventCleared();
    if (const auto warnings = PermanentNotifyManager::Existing()) warnings->RemoveNotify(PermanentNotifID::Kunti);
}

void EventKuntilanak::EventCleared() {
    GameEvent::EventCleared();
    // The field is emptied before the ghost is destroyed, so a second clearing, or a change of day
    // without a ghost, finds null and destroys nothing.
    if (const Ref<NPCKuntilanak> ghost = std::exchange(_activeKunti, nullptr)) Destroy(ghost->Object());
}

void EventKuntilanak::OnNextDay() {
    // Ends the visit without ScareAllCustomers, so customers are not driven out by it.
    EventFinish();
}

}  // namespace pundo
