#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace pundo {

// A line of the key hints, and the on-screen button whose action it names.
struct KeyHint {
    static void Describe(Type<KeyHint>& type);

    Ref<SceneObject> line;
    Ref<SceneObject> button;
};

// Shows the on-screen controls once a finger has touched the screen, and the key hints otherwise. The game offers an
// action by switching its on-screen button on; the hint follows that button.
class HudControls : public Component {
public:
    static void Describe(Type<HudControls>& type);

private:
    void OnLateFrame() override;

    Ref<SceneObject> touchControls;
    Ref<SceneObject> keyHints;
    std::vector<KeyHint> hints;
};

}  // namespace pundo
