/*
 * Adds a handle to the automatic door. The handle's Execute leads to OnInteract, which toggles the
 * door through the same Move that automatic opening uses, so the handle's text follows either kind
 * of movement. Events from the volumes count only when isAutomatic is set.
 */
#include "game/items/doors/InteractAndAutomaticDoor.h"

#include "engine/data/Type.h"
#include "game/framework/audio/AudioManager.h"
#include "game/ui/notices/Notices.h"

namespace pundo {

void InteractAndAutomaticDoor::Describe(Type<InteractAndAutomaticDoor>& type) {
    using Self = InteractAndAutomaticDoor;
    type.Base<DoorScript>();
    type.Field("interactDoor", &Self::interactDoor).Required();
    type.Field("popupID", &Self::popupID).Names("text");
    type.Field("isAutomatic", &Self::isAutomatic);
    type.Field("canInteract", &Self::canInteract);
}

void InteractAndAutomaticDoor::Init() {
    DoorScript::Init();
    // The handle needs its owner before it can be used, and starts with the text for a closed
    // door.
    interactDoor->Init(this);
}

void InteractAndAutomaticDoor::TriggerEnter(Ref<SceneObject> obj) {
    if (isAutomatic) DoorScript::TriggerEnter(obj);
}

void InteractAndAutomaticDoor::TriggerExit(Ref<SceneObject> obj) {
    if (isAutomatic) DoorScript::TriggerExit(obj);
}

void InteractAndAutomaticDoor::Move(bool open) {
    DoorScript::Move(open);
    interactDoor->ChangeSign(open);
}

void InteractAndAutomaticDoor::OnInteract() {
    if (!canInteract) return Refuse(popupID);
    // An open door is not shut by hand on people listed near it. Without isAutomatic the list
    // stays empty, so the handle then toggles freely.
    if (IsOpen() && IsAnyoneNear()) return;
    Move(!IsOpen());
    // Only movement by hand plays this sound; automatic movement goes to Move directly.
    if (!sfxName.empty()) PlaySFX(sfxName);
}

void OnTriggerInteractDoor::Describe(Type<OnTriggerInteractDoor>& type) {
    type.Base<TriggerEventBaseClass>();
    type.Field("openStringID", &OnTriggerInteractDoor::openStringID).Names("text");
    type.Field("closeStringID", &OnTriggerInteractDoor::closeStringID).Names("text");
}

void OnTriggerInteractDoor::Init(Ref<InteractAndAutomaticDoor> owner) {
    door = owner;
    ChangeSign(false);
}

void OnTriggerInteractDoor::Execute() {
    TriggerEventBaseClass::Execute();
    door->OnInteract();
}

}  // namespace pundo
