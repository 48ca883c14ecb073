#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Area.h"
#include "engine/ui/Rect.h"

namespace pundo {

class Canvas;

// The move, in window pixels, that takes something shown at `covered` off each of the areas that it would cover or
// hide behind: for each in turn the shortest way out along one axis that keeps it in the window, and ends clear of all
// the areas where such a way exists, twice over, so that a move off one is checked against those before it. Nothing
// moves where no way stays in the window.
Vec2 WayClearOf(Area covered, std::span<const Area> clearOf, const Area& window);

// The window pixels around what the object and those below it paint, which leaves out the room of a region or a
// canvas that nothing fills; empty while it is off or hidden, or paints nothing. A
// world canvas's own fading is left out.
Area PaintedArea(Rect& rect);

// Something worked out about one rectangle in its canvas's units, kept until a change to it, below it or above it,
// and kept only from a working out during which nothing changed.
template <class Value>
class KeptForRect {
public:
    template <class Work>
    const Value& Get(Rect& rect, Work work) {
        const std::optional<std::uint64_t> before = rect.ChangeStamp();
        if (before && stamp == before && kept.Get() == &rect) return value;
        value = work();
        kept = &rect;
        stamp = rect.ChangeStamp() == before ? before : std::nullopt;
        return value;
    }
    // Leaves the value to be worked out again at the next call.
    void Forget() { stamp.reset(); }

private:
    Ref<Rect> kept;
    std::optional<std::uint64_t> stamp;
    Value value{};
};

// What the rectangle paints on its canvas, in the canvas's units: empty where it paints nothing.
struct PaintedOnCanvas {
    Ref<Canvas> canvas;
    Area painted;
};

// PaintedArea, with what the rectangle and those below it paint on the canvas kept from one call to the next while
// nothing changes there; only the step onto the screen is taken every time, so that a sign keeps up with the view.
class PaintedAreaKept {
public:
    Area Of(Rect& rect);

private:
    KeptForRect<PaintedOnCanvas> kept;
};

}  // namespace pundo
