#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace pundo {

class Collider;

// Passes on what enters its object's trigger volume, for a component on another object to answer.
class TriggerRelay : public Component {
public:
    static void Describe(Type<TriggerRelay>& type);

    Event<Ref<Collider>> onTriggerEnter;

private:
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace pundo
