#pragma once

#include "game/items/interaction/TriggerEventBaseClass.h"

namespace pundo {

// An interaction that does whatever is wired to it.
class GenericInteractEventScript : public TriggerEventBaseClass {
public:
    static void Describe(Type<GenericInteractEventScript>& type);

    void Execute() override;

    Event<> onInteract;
};

// Writes a line to the log, for trying out a prompt.
class OnTriggerTesting : public TriggerEventBaseClass {
public:
    static void Describe(Type<OnTriggerTesting>& type);

    void Execute() override;
};

}  // namespace pundo
