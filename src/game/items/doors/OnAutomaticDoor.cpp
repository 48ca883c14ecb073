/*
 * Filters the colliders that touch the volume by triggerType and raises events with their scene
 * objects. DoorScript subscribes to the enter and exit events and makes its own check of who may
 * open the door.
 */
#include "game/items/doors/OnAutomaticDoor.h"

#include "engine/data/Type.h"
#include "engine/physics/Collider.h"
#include "game/framework/utility/EntityEnumFlag.h"

namespace pundo {

void OnAutomaticDoor::Describe(Type<OnAutomaticDoor>& type) {
    type.Field("triggerType", &OnAutomaticDoor::triggerType);
    type.Field("TriggerEnterEvent", &OnAutomaticDoor::TriggerEnterEvent);
    type.Field("TriggerStayEvent", &OnAutomaticDoor::TriggerStayEvent);
    type.Field("TriggerExitEvent", &OnAutomaticDoor::TriggerExitEvent);
}

bool OnAutomaticDoor::Admits(const Collider& other) const {
    // The player is known by tag alone. AllNpc therefore admits whatever lacks the tag, and
    // StaffOnly turns the player away even if the player's object carries the staff flag.
    const bool isPlayer = other.HasTag("Player");
    switch (triggerType) {
        case DoorTriggerType::PlayerOnly: return isPlayer;
        case DoorTriggerType::AllNpc: return !isPlayer;
        case DoorTriggerType::StaffOnly:
            return !isPlayer && EntityEnumFlag::IsOn(*other.Object(), EntityEnum::CanOpenDoorStaffOnly);
        default: return true;
    }
}

void OnAutomaticDoor::OnTriggerEnter(Collider& other) {
    if (Admits(other)) TriggerEnterEvent.Raise(other.Object());
}

void OnAutomaticDoor::OnTriggerStay(Collider& other) {
    if (triggerType == DoorTriggerType::StaffOnly || Admits(other)) TriggerStayEvent.Raise(other.Object());
}

void OnAutomaticDoor::OnTriggerExit(Collider& other) {
    if (Admits(other)) TriggerExitEvent.Raise(other.Object());
}

}  // namespace pundo
