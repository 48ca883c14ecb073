#pragma once

#include "game/player/tools/base/InteractableHeldPickableBaseClass.h"

namespace pundo {

// Food that restores health when it is eaten from the hand.
class ConsumableScript : public InteractablePickableWithAnimBaseClass {
public:
    static void Describe(Type<ConsumableScript>& type);

    void Interact() override;
    void AnimEventDoneInteract() override;

    Event<> OnConsumed;

private:
    int consumableHealth = 0;  // health points it gives back
};

}  // namespace pundo
