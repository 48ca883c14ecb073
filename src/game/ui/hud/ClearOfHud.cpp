#include "game/ui/hud/ClearOfHud.h"

#include <algorithm>
#include <optional>

namespace pundo {
namespace {

constexpr float kGap = 3;  // pixels left between the thing and what it keeps clear of

}  // namespace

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
