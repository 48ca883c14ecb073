#pragma once

#include "game/items/interaction/TriggerEventBaseClass.h"

namespace pundo {

// The sign at which the player opens the business, or closes it early.
class OpenCloseBusinessInteractScript : public TriggerEventBaseClass {
public:
    static void Describe(Type<OpenCloseBusinessInteractScript>& type);
    void Execute() override;
};

}  // namespace pundo
