/*
 * Sends a kid with a blowtorch to a diner who is eating and follows him until he is done.
 * EventStart spawns him through SpawnObstacle, which ties his start and finish callbacks to the
 * handlers here. When he finishes, the event forgets him, finishes and clears itself, which takes
 * the warning down. ResetEvent ends the same visit early by removing the kid itself.
 */
#include "game/events/kinds/EventArsonistKid.h"

#include "game/customers/dine_in/CustomerPundo.h"
#include "game/customers/spawning/CustomerSpawner.h"
#include "game/events/core/EventDice.h"
#include "game/events/kinds/NPCArsonistKid.h"
#include "game/events/warnings/PermanentNotifyManager.h"
#include "game/ui/notices/Notices.h"
#include "game/ui/tips/OneTimePopUpManagers.h"

namespace pundo {

void EventArsonistKid::Describe(Type<EventArsonistKid>& type) {
    using Self = EventArsonistKid;
    type.Base<GameEvent>();
    type.Field("npc", &Self::npc).Required();
    type.Field("spawnPos", &Self::spawnPos).Required();
    type.Field("heatValue", &Self::heatValue);
    type.Operation("HandleBlowTorchStarted", &Self::HandleBlowTorchStarted);
    type.Operation("HandleBlowTorchFinished", &Self::HandleBlowTorchFinished);
}

void EventArsonistKid::ExecuteEvent() {
    // Passes on whether a kid from an earlier execution is still about.
    StartOnceAfterDelay(_currentArsonistNPC != nullptr);
}

void EventArsonistKid::EventStart() {
    GameEvent::EventStart();
    SpawnObstacle();
}

void EventArsonistKid::SpawnObstacle() {
    const auto spawner = CustomerSpawner::Existing();
    if (!spawner) return;
    std::vector<Ref<CustomerPundo>> eating;
    for (const Ref<CustomerPundo>& diner : spawner->GetCustomerOnStore<CustomerPundo>()) {
        if (diner->IsCustomerEating()) eating.push_back(diner);
    }
    // Leaves before the kid, the warning or the tip exists, so there is nothing to take back when
    // nobody is eating.
    if (eating.empty()) return;
    const Ref<CustomerPundo> customer = EventDice::Pick(eating);
    const Ref<NPCArsonistKid> kid = Instantiate(npc.Get(), Object())->Get<NPCArsonistKid>();
    kid->SpawnNPC(spawnPos, customer->Object(), this, customer);
    kid->OnEventStarted.Add(this, &EventArsonistKid::HandleBlowTorchStarted);
    kid->OnEventFinished.Add(this, &EventArsonistKid::HandleBlowTorchFinished);
    _currentArsonistNPC = kid;
    PermanentNotifyManager::Instance()->AddNotify(PermanentNotifID::ArsonistKid);
    if (const auto tips = OneTimePopUpManagers::Existing()) tips->TryShowPopUp(OneTimePopUpTypeEnum::ArsonistKid);
}

void EventArsonistKid::HandleBlowTorchStarted() {
    Notify("notif-arsonistKid");
}

void EventArsonistKid::HandleBlowTorchFinished() {
    // Forgotten before the event finishes, so that the next execution no longer counts him as
    // present.
    _currentArsonistNPC = nullptr;
    EventFinish();
}

void EventArsonistKid::EventFinish() {
    GameEvent::EventFinish();
    EventCleared();
}

void EventArsonistKid::EventCleared() {
    if (const auto warnings = PermanentNotifyManager::Existing()) warnings->RemoveNotify(PermanentNotifID::ArsonistKid);
    GameEvent::EventCleared();
    _spawnTimer = 0;
}

void EventArsonistKid::ResetEvent() {
    GameEvent::ResetEvent();
    EventCleared();
    // The field is emptied before the kid is touched. His finish callback is unhooked before
    // Despawn, so that his leaving cannot run HandleBlowTorchFinished and finish an event that has
    // just been reset.
    if (const Ref<NPCArsonistKid> kid = std::exchange(_currentArsonistNPC, nullptr)) {
        kid->MakeUnpunchable();
        kid->OnEventFinished.RemoveOwner(this);
        kid->Despawn();
    }
}

}  // namespace pundo
