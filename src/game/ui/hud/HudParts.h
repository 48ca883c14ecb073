#pragma once

#include <array>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/Area.h"
#include "game/ui/hud/ClearOfHud.h"

namespace pundo {

class Rect;

// The parts of the HUD that what stands in the world keeps clear of, named once for all of it: the signs over people
// and things, a member's words and the pointer to a tracked place.
class HudParts : public Component {
public:
    static void Describe(Type<HudParts>& type);

    const std::vector<Ref<Rect>>& Parts() const { return parts; }
    // The window pixels of each part that is switched on, whether or not anything fills it.
    std::vector<Area> Taken() const;
    // The window pixels around what each part paints, leaving out the room that nothing fills, into a list that is
    // emptied first and kept by the caller from frame to frame.
    void Painted(std::vector<Area>& painted) const;

private:
    // What is kept of each part from one frame to the next, while nothing there changes.
    struct OnCanvas {
        Ref<Canvas> canvas;
        std::array<Vec2, 4> corners;  // of its rectangle, in the canvas's units
    };
    struct Kept {
        PaintedAreaKept painted;
        KeptForRect<OnCanvas> taken;
    };

    std::vector<Ref<Rect>> parts;
    mutable std::vector<Kept> kept;  // one for each part
};

}  // namespace pundo
