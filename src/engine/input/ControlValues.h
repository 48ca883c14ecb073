#pragma once

#include <array>

#include "engine/core/Math.h"
#include "engine/input/Control.h"

namespace pundo {

// The present value of every control. A button that is down reads (1, 0).
class ControlValues {
public:
    Vec2& operator[](Control control) { return values[control.Index()]; }
    Vec2 operator[](Control control) const { return values[control.Index()]; }

    bool IsDown(Control control) const { return (*this)[control].x > 0; }
    void SetDown(Control control, bool down) { (*this)[control] = {down ? 1.0f : 0.0f, 0.0f}; }

private:
    std::array<Vec2, Control::kCount> values{};
};

}  // namespace pundo
