#pragma once

#include <glm/vec2.hpp>

namespace pundo {

enum class TouchStage { Began, Moved, Stationary, Ended, Cancelled };

// A finger on the screen, or the held mouse or gamepad pointer standing in for one. It is in one stage a frame,
// so even the quickest tap shows as Began and then as Ended.
struct Touch {
    static constexpr int pointerId = -1;

    bool IsFinger() const { return id != pointerId; }
    bool IsDown() const { return stage != TouchStage::Ended && stage != TouchStage::Cancelled; }

    int id = pointerId;
    TouchStage stage = TouchStage::Began;
    glm::vec2 position{};  // pixels from the bottom left corner
    glm::vec2 delta{};     // pixels since the last frame
};

}  // namespace pundo
