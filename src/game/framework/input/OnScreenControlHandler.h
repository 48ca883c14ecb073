#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace pundo {

// Lets any widget act as a control: what it is sent goes to the action at its control path, until it is disabled.
class OnScreenControlHandler : public Component {
public:
    static void Describe(Type<OnScreenControlHandler>& type);

    void SendValue(Vec2 value);

    std::string m_ControlPath;  // "<OnScreen>/" and an action's name

private:
    void OnDisable() override;

    bool sending = false;
};

}  // namespace pundo
