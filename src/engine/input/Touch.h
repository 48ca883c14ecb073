#pragma once

#include "engine/core/Math.h"

namespace pundo {

enum class TouchStage { Began, Moved, Stationary, Ended, Cancelled };

// A finger on the screen, or the held mouse or gamepad pointer standing in for one. It is in one stage a frame,
// so even the quickest tap shows as Began and then as Ended.
struct Touch {
    static constexpr int kPointerId = -1;

    bool IsFinger() const { return id != kPointerId; }
    bool IsDown() const { return stage != TouchStage::Ended && stage != TouchStage::Cancelled; }

    int id = kPointerId;
    TouchStage stage = TouchStage::Began;
    Vec2 position{};  // pixels from the bottom left corner
    Vec2 delta{};     // pixels since the last frame
};

}  // namespace pundo
