/*
 * Sends a man to plant a bomb at a seat of the dining room. EventStart calls SpawnBombi, which
 * picks an active seat, moves the action marker there, creates the carrier and listens for his
 * OnBombFinished. That callback forgets him, finishes and clears the event and takes the warning
 * down. The carrier is handed this event when he spawns, and HasPlantedBomb is kept up to date by
 * the bomb.
 */
#include "game/events/kinds/EventBombi.h"

#include "game/business_day/BusinessManager.h"
#include "game/customers/dining/RestoFurnitureManager.h"
#include "game/customers/dining/RestoSeat.h"
#include "game/events/core/EventDice.h"
#include "game/events/kinds/NPCBombi.h"
#include "game/events/warnings/PermanentNotifyManager.h"
#include "game/ui/tips/OneTimePopUpManagers.h"

namespace pundo {

void EventBombi::Describe(Type<EventBombi>& type) {
    using Self = EventBombi;
    type.Base<GameEvent>();
    type.Field("npc", &Self::npc).Required();
    type.Field("spawnPos", &Self::spawnPos).Required();
    type.Field("actionPos", &Self::actionPos).Required();
    type.Field("HasPlantedBomb", &Self::HasPlantedBomb);
    type.Operation("HandleBombFinished", &Self::HandleBombFinished);
}

bool EventBombi::IsEventAvailable() {
    const auto furniture = RestoFurnitureManager::Existing();
    // Asks just for some seat in the list, active or not. The stricter test comes at spawning, so
    // an available event can still find no seat to send the man to.
    return BusinessManager::IsOpenNow() && furniture && !furniture->seats.empty();
}

bool EventBombi::IsAnyNPCBombiActive() const {
    return _currentBombiNPC && _currentBombiNPC->Object()->IsActive();
}

void EventBombi::ExecuteEvent() {
    StartOnceAfterDelay(_currentBombiNPC != nullptr);
}

void EventBombi::EventStart() {
    GameEvent::EventStart();
    SpawnBombi();
}

void EventBombi::SpawnBombi() {
    // The seat is chosen before anything is created, so a failed search leaves no carrier and no
    // warning behind.
    const Ref<SceneObject> seat = GetSeatForPlantingBomb();
    if (!seat) {
        Log::Info("targetSeat NULL");
        return;
    }
    const Ref<NPCBombi> carrier = Instantiate(npc.Get(), Object())->Get<NPCBombi>();
    carrier->SpawnNPC(spawnPos, seat, this);
    PermanentNotifyManager::Instance()->AddNotify(PermanentNotifID::BombiSpotted);
    carrier->OnBombFinished.Add(this, &EventBombi::HandleBombFinished);
    _currentBombiNPC = carrier;
    if (const auto tips = OneTimePopUpManagers::Existing()) tips->TryShowPopUp(OneTimePopUpTypeEnum::TutorialBombi);
}

Ref<SceneObject> EventBombi::GetSeatForPlantingBomb() {
    const auto furniture = RestoFurnitureManager::Existing();
    _availableSeats = furniture ? furniture->seats : std::vector<Ref<RestoSeat>>{};
    std::vector<Ref<RestoSeat>> active;
    for (const Ref<RestoSeat>& seat : _availableSeats) {
        // Empty entries and inactive seats are left out before the draw, so the pick can only land
        // on a seat that stands in the room.
        if (seat && seat->IsSeatActive) active.push_back(seat);
    }
    if (active.empty()) return {};
    const Ref<RestoSeat> seat = EventDice::Pick(active);
    // The shared marker takes the seat's position and rotation, so it points at the seat of the
    // latest draw and changes with the next one.
    if (actionPos) {
        actionPos->SetPosition(seat->Position());
        actionPos->SetRotation(seat->Object()->Rotation());
    }
    return seat->Object();
}

void EventBombi::HandleBombFinished() {
    _currentBombiNPC = nullptr;
    EventFinish();
    EventCleared();
    if (const auto warnings = PermanentNotifyManager::Existing())
        warnings->RemoveNotify(PermanentNotifID::BombiSpotted);
}

// A bomb already planted keeps counting.
void EventBombi::ResetEvent() {
    GameEvent::ResetEvent();
    // The field is emptied before RemoveNPC runs, so the event no longer holds the carrier while
    // he is being removed.
    if (const Ref<NPCBombi> carrier = std::exchange(_currentBombiNPC, nullptr)) carrier->RemoveNPC();
    if (const auto warnings = PermanentNotifyManager::Existing())
        warnings->RemoveNotify(PermanentNotifID::BombiSpotted);
    EventCleared();
}

}  // namespace pundo
