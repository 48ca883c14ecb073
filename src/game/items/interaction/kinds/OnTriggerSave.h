#pragma once

#include "game/items/interaction/TriggerEventBaseClass.h"

namespace pundo {

// A save point in the world.
class OnTriggerSave : public TriggerEventBaseClass {
public:
    static void Describe(Type<OnTriggerSave>& type);

    void Execute() override;
};

}  // namespace pundo
