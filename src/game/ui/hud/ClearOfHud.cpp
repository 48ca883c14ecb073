#include "game/ui/hud/ClearOfHud.h"

#include <algorithm>
#include <optional>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Rect.h"

namespace pundo {
namespace {

constexpr float kGap = 3;  // pixels left between the thing and what it keeps clear of

// What is painted in and below it, in its canvas's units, grown onto `painted`. Below the first, the layout and the
// place on the canvas are worked out from the parent's, just read, rather than again from the canvas for each one.
void GatherPainted(const Ref<Rect>& parent, const Ref<Rect>& rect, const Placement* parentOnCanvas, Area& painted) {
    if (!rect->Object()->IsActive() || rect->IsHidden()) return;
    const Area local = parentOnCanvas ? rect->LocalAreaBelowRead(parent) : rect->LocalArea();
    const Placement onCanvas = parentOnCanvas ? *parentOnCanvas * rect->LocalPlacement() : rect->CanvasPlacement();
    const bool paints = std::ranges::any_of(rect->Elements(), [](const Ref<UiElement>& element) {
        const auto* graphic = dynamic_cast<const Graphic*>(element.Get());
        return graphic && graphic->IsEnabled() && graphic->Alpha() > 0;
    });
    if (paints) {
        for (const Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
            const Vec2 point = onCanvas.Apply(local.At(corner));
            painted = {glm::min(painted.min, point), glm::max(painted.max, point)};
        }
    }
    // Each of these has this one for its parent.
    for (const Ref<Rect>& child : rect->Children()) GatherPainted(rect, child, &onCanvas, painted);
}

// Whether a rectangle above the object's hides it, up to the top of the scene.
bool HiddenFromAbove(const Rect& rect) {
    for (const SceneObject* above = rect.Object()->RawParent(); above; above = above->RawParent()) {
        if (Rect* outer = above->GetFinal<Rect>(); outer && outer->IsHidden()) return true;
    }
    return false;
}

PaintedOnCanvas PaintedBelow(Rect& rect) {
    const Ref<Canvas> canvas = rect.GetCanvas();
    if (!canvas) return {};
    Area painted{Vec2(kInfinity), Vec2(-kInfinity)};
    GatherPainted(nullptr, Ref(&rect), nullptr, painted);
    return {canvas, painted.IsEmpty() ? Area() : painted};
}

Area OnScreen(const PaintedOnCanvas& onCanvas) {
    if (!onCanvas.canvas || onCanvas.painted.IsEmpty()) return {};
    const Area& painted = onCanvas.painted;
    const Vec2 corners[] = {painted.At({0, 0}), painted.At({1, 0}), painted.At({1, 1}), painted.At({0, 1})};
    return onCanvas.canvas->AroundOnScreen(corners);
}

}  // namespace

Area PaintedArea(Rect& rect) {
    if (!rect.Object()->IsActive() || HiddenFromAbove(rect)) return {};
    return OnScreen(PaintedBelow(rect));
}

Area PaintedAreaKept::Of(Rect& rect) {
    if (!rect.Object()->IsActive() || HiddenFromAbove(rect)) return {};
    const PaintedOnCanvas& onCanvas = kept.Get(rect, [&rect] { return PaintedBelow(rect); });
    // One that is on no canvas yet may be put on one above all that it knows.
    if (!onCanvas.canvas) kept.Forget();
    return OnScreen(onCanvas);
}

Vec2 WayClearOf(Area covered, std::span<const Area> clearOf, const Area& window) {
    Vec2 moved(0);
    for (int pass = 0; pass < 2; ++pass) {
        for (const Area& part : clearOf) {
            if (covered.Intersection(part).IsEmpty()) continue;
            const Vec2 ways[] = {{part.max.x - covered.min.x + kGap, 0},
                                 {part.min.x - covered.max.x - kGap, 0},
                                 {0, part.max.y - covered.min.y + kGap},
                                 {0, part.min.y - covered.max.y - kGap}};
            // A way that ends clear of every area comes before a shorter one into the next, such as the plate
            // under the warnings' button, which would push it back where it was.
            const auto clearOfAll = [&](Vec2 way) {
                return std::ranges::none_of(
                    clearOf, [&](const Area& other) { return !covered.Moved(way).Intersection(other).IsEmpty(); });
            };
            std::optional<Vec2> step;
            bool stepIsClear = false;
            for (const Vec2 way : ways) {
                if (!window.Contains(covered.Moved(way))) continue;
                const bool clear = clearOfAll(way);
                if (step && (stepIsClear && !clear)) continue;
                if (!step || (clear && !stepIsClear) || Length(way) < Length(*step)) {
                    step = way;
                    stepIsClear = clear;
                }
            }
            if (!step) continue;
            covered = covered.Moved(*step);
            moved += *step;
        }
    }
    return moved;
}

}  // namespace pundo
