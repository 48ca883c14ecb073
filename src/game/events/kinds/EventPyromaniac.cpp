/*
 * Sends a lady to the soup cart and follows her until she reports that she is done. SpawnObstacle
 * makes her and listens to her OnEventFinished, which leads back to OnPyromaniacLadyFinished and
 * so to the end of the event. The burning itself is the hot item's state, kept by the kitchen and
 * merely read here.
 */
#include "game/events/kinds/EventPyromaniac.h"

#include "game/events/kinds/HotItemPyromaniacInteract.h"
#include "game/events/kinds/NPCPyromaniac.h"
#include "game/events/warnings/PermanentNotifyManager.h"
#include "game/kitchen/orders/PundoSystem.h"
#include "game/kitchen/station/PundoAssemblingSystem.h"
#include "game/ui/tips/OneTimePopUpManagers.h"

namespace pundo {

void EventPyromaniac::Describe(Type<EventPyromaniac>& type) {
    using Self = EventPyromaniac;
    type.Base<GameEvent>();
    type.Field("npc", &Self::npc).Required();
    type.Field("spawnPos", &Self::spawnPos).Required();
    type.Field("actionPos", &Self::actionPos).Required();
    type.Operation("OnPyromaniacLadyFinished", &Self::OnPyromaniacLadyFinished);
}

bool EventPyromaniac::isBurning() const {
    const auto soup = PundoSystem::Existing();
    // A cart that only smokes does not count as burning, and neither does a missing kitchen or hot
    // item, so none of these holds the event back.
    return soup && soup->hotItem && soup->hotItem->IsBurning();
}

bool EventPyromaniac::IsEventAvailable() {
    return IsOpenStateAvailable() && !isBurning();
}

void EventPyromaniac::ExecuteEvent() {
    StartOnceAfterDelay(_currentArsonistNPC != nullptr);
}

void EventPyromaniac::EventStart() {
    GameEvent::EventStart();
    SpawnObstacle();
}

void EventPyromaniac::SpawnObstacle() {
    if (_currentArsonistNPC) return;
    const auto soup = PundoSystem::Existing();
    const Ref<NPCPyromaniac> lady = Instantiate(npc.Get(), Object())->Get<NPCPyromaniac>();
    // Without a kitchen or an assembling system the lady is still made, and SpawnNPC receives a
    // null cart.
    const Ref<SceneObject> cart = soup && soup->assemblingSystem ? soup->assemblingSystem->Object() : nullptr;
    lady->SpawnNPC(spawnPos, cart, this, soup);
    lady->OnEventFinished.Add(this, &EventPyromaniac::OnPyromaniacLadyFinished);
    _currentArsonistNPC = lady;
    PermanentNotifyManager::Instance()->AddNotify(PermanentNotifID::PyromaniacLady);
    if (const auto tips = OneTimePopUpManagers::Existing()) {
        tips->TryShowPopUp(OneTimePopUpTypeEnum::ToolKipas);
        tips->TryShowPopUp(OneTimePopUpTypeEnum::PyroLady);
    }
}

void EventPyromaniac::OnPyromaniacLadyFinished() {
    // She has finished by herself, so the reference is dropped without despawning her. Left in
    // place, it would make SpawnObstacle turn away the next lady.
    _currentArsonistNPC = nullptr;
    EventFinish();
    if (const auto warnings = PermanentNotifyManager::Existing()) {
        warnings->RemoveNotify(PermanentNotifID::PyromaniacLady);
    }
}

void EventPyromaniac::EventFinish() {
    GameEvent::EventFinish();
    EventCleared();
}

void EventPyromaniac::EventCleared() {
    // Clearing takes down the warning but leaves the lady where she is; ResetEvent is what
    // despawns her.
    if (const auto warnings = PermanentNotifyManager::Existing()) {
        warnings->RemoveNotify(PermanentNotifID::PyromaniacLady);
    }
    GameEvent::EventCleared();
    _spawnTimer = 0;
}

// A fire that burns at the change of day goes on burning: only the fan puts it out.
void EventPyromaniac::ResetEvent() {
    GameEvent::ResetEvent();
    EventCleared();
    if (const Ref<NPCPyromaniac> lady = std::exchange(_currentArsonistNPC, nullptr)) {
        lady->ClearObstacle();
        // Unhooked before Despawn, so that a finish raised during it could not run
        // OnPyromaniacLadyFinished on an event already reset.
        lady->OnEventFinished.RemoveOwner(this);
        lady->Despawn();
    }
}

}  // namespace pundo
