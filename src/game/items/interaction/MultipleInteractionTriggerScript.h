#pragma once

#include "game/items/interaction/TriggerEventBaseClass.h"

namespace pundo {

// An object that offers several interactions at once. The ray lists those, and not the group.
class MultipleInteractionTriggerScript : public TriggerEventBaseClass {
public:
    using Triggers = std::vector<Ref<TriggerEventBaseClass>>;

    static void Describe(Type<MultipleInteractionTriggerScript>& type);

    Triggers GetActiveTriggers() const;
    const Triggers& GetAllTriggers() const { return interactionTriggerList; }

private:
    void OnFirstFrame() override;
    void ActiveTriggersChangedListener();

    Triggers interactionTriggerList;  // in prompt order
};

}  // namespace pundo
