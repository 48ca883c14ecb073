#pragma once

#include "engine/scene/Component.h"

namespace pundo {

using ColliderEvent = Event<Ref<Collider>>;

// A trigger volume around a person that reports who comes and goes.
class NPCDetectionPlayerArea : public Component {
public:
    static void Describe(Type<NPCDetectionPlayerArea>& type);

    ColliderEvent onTriggerEnter;
    ColliderEvent onTriggerExit;

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    bool Notices(const Collider& other) const;

    bool isTriggeredPlayerOnly = true;
};

}  // namespace pundo
