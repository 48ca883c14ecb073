#pragma once

#include "engine/scene/Component.h"

namespace pundo {

// Switches its object off again a while after it was switched on.
class AutomaticallyDeactivateObject : public Component {
public:
    static void Describe(Type<AutomaticallyDeactivateObject>& type);

    Event<> onDeactivate;

private:
    void OnEnable() override;
    Routine DelayedDeactivate();

    float deactivateDelay = 0;  // seconds
};

}  // namespace pundo
