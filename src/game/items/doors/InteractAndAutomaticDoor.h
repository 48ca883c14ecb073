#pragma once

#include "game/items/doors/DoorScript.h"
#include "game/items/interaction/TriggerEventBaseClass.h"

namespace pundo {

class OnTriggerInteractDoor;

// A door that is opened and closed by hand, and perhaps by itself as well.
class InteractAndAutomaticDoor : public DoorScript {
public:
    static void Describe(Type<InteractAndAutomaticDoor>& type);

    void OnInteract();

    bool canInteract = true;

private:
    void Init() override;
    void TriggerEnter(Ref<SceneObject> obj) override;
    void TriggerExit(Ref<SceneObject> obj) override;
    void Move(bool open) override;

    Ref<OnTriggerInteractDoor> interactDoor;
    std::string popupID;  // why it cannot be opened by hand
    bool isAutomatic = false;
};

// The handle of such a door.
class OnTriggerInteractDoor : public TriggerEventBaseClass {
public:
    static void Describe(Type<OnTriggerInteractDoor>& type);

    void Execute() override;
    void Init(Ref<InteractAndAutomaticDoor> owner);
    void ChangeSign(bool open) { interactionNameStringID = open ? closeStringID : openStringID; }

private:
    std::string openStringID;
    std::string closeStringID;
    Ref<InteractAndAutomaticDoor> door;
};

}  // namespace pundo
