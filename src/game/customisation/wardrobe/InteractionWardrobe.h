#pragma once

#include "game/items/interaction/TriggerEventBaseClass.h"

namespace pundo {

// The wardrobe in the bedroom, which opens the wardrobe screen. Full hands do not stop it.
class InteractionWardrobe : public TriggerEventBaseClass {
public:
    static void Describe(Type<InteractionWardrobe>& type);

    void Execute() override;
};

}  // namespace pundo
