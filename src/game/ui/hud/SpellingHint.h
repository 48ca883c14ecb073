#pragma once

#include <optional>

#include "engine/scene/Component.h"

namespace pundo {

class TextField;

// Tells a player with the gamepad in hand how to spell into a text field: shown while one is focused or being
// written in, and only while the pad is the device in hand, since keys and fingers type as they always do.
class SpellingHint : public Component {
public:
    static void Describe(Type<SpellingHint>& type);

private:
    void OnLateFrame() override;
    void StandClearOf(TextField& field);

    Ref<SceneObject> line;
    float besideHeight = 80;  // units, for the words in two lines beside a field
    std::optional<Vec2> homeOffset;
    Vec2 homeSize{0};
};

}  // namespace pundo
