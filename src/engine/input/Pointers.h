#pragma once

#include <vector>

#include "engine/input/Touch.h"

namespace pundo {

// The touches of the frame. Each may land or lift only once a frame; what follows has to wait for the next.
class Pointers {
public:
    void BeginFrame();
    bool IsSettling(int id) const;
    void Press(int id, Vec2 position);
    void Move(int id, Vec2 position);
    void Lift(int id, TouchStage stage = TouchStage::Ended);

    bool IsDown(int id) const;
    const std::vector<Touch>& All() const { return touches; }

private:
    Touch* FindDown(int id);

    std::vector<Touch> touches;
};

}  // namespace pundo
