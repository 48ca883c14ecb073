#pragma once

#include <span>

#include "engine/core/Math.h"
#include "engine/ui/Area.h"

namespace pundo {

class Rect;

// The move, in window pixels, that takes something shown at `covered` off each of the areas that it would cover or
// hide behind: for each in turn the shortest way out along one axis that keeps it in the window, and ends clear of all
// the areas where such a way exists, twice over, so that a move off one is checked against those before it. Nothing
// moves where no way stays in the window.
Vec2 WayClearOf(Area covered, std::span<const Area> clearOf, const Area& window);

// The window pixels around what the object and those below it paint, which leaves out the room of a region or a
// canvas that nothing fills; empty while it is off or hidden, or paints nothing. A
// world canvas's own fading is left out.
Area PaintedArea(Rect& rect);

}  // namespace pundo
