/*
 * Brings flies to a diner some seconds after the event has started. EventStart raises the warning
 * at once and leaves the flies to a waiting routine, which SpawnLalat follows by picking a diner
 * and a spawn point at random. Finishing, resetting, or the departure of the pestered diner all go
 * through EventCleared, which detaches the flies and takes the warning down.
 */
#include "game/events/kinds/EventLalat.h"

#include "game/customers/dine_in/CustomerPundo.h"
#include "game/customers/spawning/CustomerSpawner.h"
#include "game/events/core/EventDice.h"
#include "game/events/kinds/NPCLalat.h"
#include "game/events/warnings/PermanentNotifyManager.h"
#include "game/ui/tips/OneTimePopUpManagers.h"

namespace pundo {

void EventLalat::Describe(Type<EventLalat>& type) {
    using Self = EventLalat;
    type.Base<GameEvent>();
    type.Field("latcherTemplate", &Self::latcherTemplate).Required();
    type.Field("spawnPoint", &Self::spawnPoint).Required();
    type.Operation("SpawnLalat", &Self::SpawnLalat);
}

bool EventLalat::IsEventAvailable() {
    return IsOpenStateAvailable() && IsTimeOfDayAvailable() && GetRandomActiveCustomer();
}

Ref<CustomerPundo> EventLalat::GetRandomActiveCustomer() {
    const auto spawner = CustomerSpawner::Existing();
    if (!spawner) return nullptr;
    const std::vector<Ref<CustomerPundo>> diners = spawner->GetSpawnedCustomers<CustomerPundo>();
    if (diners.empty()) return nullptr;
    return diners[EventDice::Int(0, static_cast<int>(diners.size()))];
}

void EventLalat::EventStart() {
    PermanentNotifyManager::Instance()->AddNotify(PermanentNotifID::Lalat);
    if (const auto tips = OneTimePopUpManagers::Existing()) tips->TryShowPopUp(OneTimePopUpTypeEnum::Lalat);
    GameEvent::EventStart();
    StartRoutine(SpawnAfterDelay(_clearings));
}

// An event cleared while the flies are still to come brings none.
Routine EventLalat::SpawnAfterDelay(int clearings) {
    co_await Seconds(spawnDelay);
    // The routine compares the count it was started with to the present one. Started at 4 and
    // cleared during the wait, it finds 5 and does nothing, while a new start made after that
    // clearing carries 5 and brings its flies.
    if (clearings == _clearings) SpawnLalat();
}

void EventLalat::SpawnLalat() {
    const Ref<CustomerPundo> customer = GetRandomActiveCustomer();
    // The diner is chosen afresh, since those seen when the event was rolled may have left during
    // the wait. With nobody to settle on, clearing takes down the warning that EventStart put up.
    if (!customer || spawnPoint.empty()) return EventCleared();
    const Ref<SceneObject> from = spawnPoint[EventDice::Int(0, static_cast<int>(spawnPoint.size()))];
    const Ref<NPCLalat> flies = Instantiate(latcherTemplate.Get(), from->Position(), from->Rotation())->Get<NPCLalat>();
    flies->Initialized(customer, this, from, EventDice::Int(0, 99));
    _currentLatcher = flies;
}

void EventLalat::EventFinish() {
    GameEvent::EventFinish();
    EventCleared();
}

void EventLalat::EventCleared() {
    GameEvent::EventCleared();
    // Counts each clearing, with or without flies, because a routine still waiting is called off
    // by this number alone.
    ++_clearings;
    if (const Ref<NPCLalat> flies = std::exchange(_currentLatcher, nullptr)) flies->Detach();
    if (const auto warnings = PermanentNotifyManager::Existing()) warnings->RemoveNotify(PermanentNotifID::Lalat);
}

void EventLalat::ResetEvent() {
    GameEvent::ResetEvent();
    EventCleared();
}

void EventLalat::OnCustomerDespawn(Ref<CustomerPundo> customer) {
    // Another diner's leaving changes nothing; the flies stay with their own.
    if (_currentLatcher && _currentLatcher->TargetCustomer() == customer) EventCleared();
}

}  // namespace pundo
