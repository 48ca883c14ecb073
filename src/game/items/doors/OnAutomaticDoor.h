#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace pundo {

// The volume around a door, which reports who comes and goes.
class OnAutomaticDoor : public Component {
public:
    enum class DoorTriggerType { All, PlayerOnly, AllNpc, StaffOnly };

    static void Describe(Type<OnAutomaticDoor>& type);

    Event<Ref<SceneObject>> TriggerEnterEvent, TriggerStayEvent, TriggerExitEvent;

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    bool Admits(const Collider& other) const;

    DoorTriggerType triggerType = DoorTriggerType::All;
};

}  // namespace pundo
