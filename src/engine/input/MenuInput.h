#pragma once

#include "engine/input/InputActionSet.h"

namespace pundo {

class Devices;

// The steps, submits and cancels that move the focus through a menu.
class MenuInput {
public:
    void Update(const Devices& devices, float realSeconds);

    Ref<InputActionSet> actions;  // without one, the arrows, d-pad, left stick, Enter, Escape, A and B serve
    glm::ivec2 step{};
    bool submitted = false;
    bool cancelled = false;

private:
    void Repeat(Vec2 push, float realSeconds);

    glm::ivec2 heldDirection{};
    float untilRepeat = 0;  // seconds
};

}  // namespace pundo
