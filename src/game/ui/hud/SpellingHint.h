#pragma once

#include "engine/scene/Component.h"

namespace pundo {

// Tells a player with the gamepad in hand how to spell into a text field: shown while one is focused or being
// written in, and only while the pad is the device in hand, since keys and fingers type as they always do.
class SpellingHint : public Component {
public:
    static void Describe(Type<SpellingHint>& type);

private:
    void OnLateFrame() override;

    Ref<SceneObject> line;
};

}  // namespace pundo
