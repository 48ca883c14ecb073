#pragma once

#include "engine/scene/Component.h"

namespace pundo {

// An on/off switch that shows one of two buttons, each of which switches to the other.
class UISelectionSwitch : public Component {
public:
    static void Describe(Type<UISelectionSwitch>& type);

    // Always raises the event.
    void Setup(bool on, bool pressedByUser = false);
    void OnClickBtn(bool on) { Setup(on, true); }

    // The state, and whether the player chose it.
    Event<bool, bool> OnValueChanged;

private:
    Ref<SceneObject> onButton;
    Ref<SceneObject> offButton;
};

}  // namespace pundo
