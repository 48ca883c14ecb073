#pragma once

#include "game/items/interaction/TriggerEventBaseClass.h"

namespace pundo {

// The menu board, which opens the price list.
class InteractOpenMenuPundo : public TriggerEventBaseClass {
public:
    static void Describe(Type<InteractOpenMenuPundo>& type);

    void Execute() override;
};

}  // namespace pundo
