#pragma once

#include "engine/scene/Component.h"

namespace pundo {

// Turns a picture round and round to show that the game is busy, also while it is paused.
class Spinner : public Component {
public:
    static void Describe(Type<Spinner>& type);

private:
    void OnFrame() override;

    float speed = 360;  // degrees a second, clockwise
};

}  // namespace pundo
