#include "game/ui/hud/ClearOfHud.h"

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
            std::optional<Vec2> step;
            for (const Vec2 way : ways) {
                if (!window.Contains(covered.Moved(way))) continue;
                if (!step || Length(way) < Length(*step)) step = way;
            }
            if (!step) continue;
            covered = covered.Moved(*step);
            moved += *step;
        }
    }
    return moved;
}

}  // namespace pundo
