#pragma once

#include "engine/scene/Component.h"

namespace pundo {

// Switches the parts of the controller on and off together. It sits beside the hub.
class PlayerActivator : public Component {
public:
    static void Describe(Type<PlayerActivator>& type);

    void Activate() { SetActivate(true); }
    void Deactivate() { SetActivate(false); }

private:
    void OnCreate() override;
    void SetActivate(bool on);

    bool activeOnAwake = true;
};

}  // namespace pundo
