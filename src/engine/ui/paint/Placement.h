#pragma once

#include <optional>

#include "engine/ui/Area.h"

namespace pundo {

// Carries points of a flat object into its parent's plane: a move, a turn and a scale.
struct Placement {
    static Placement Scaling(float factor, glm::vec2 about) { return {{factor, 0}, {0, factor}, about * (1 - factor)}; }

    glm::vec2 Apply(glm::vec2 point) const { return origin + right * point.x + up * point.y; }
    Placement operator*(const Placement& inner) const {
        return {Apply(inner.right) - origin, Apply(inner.up) - origin, Apply(inner.origin)};
    }
    float Determinant() const { return right.x * up.y - right.y * up.x; }
    float Scale() const { return std::max(glm::length(right), glm::length(up)); }
    bool IsUpright() const { return right.y == 0 && up.x == 0; }

    // The point that `Apply` carries to `point`; none when the object is scaled to nothing.
    std::optional<glm::vec2> Undo(glm::vec2 point) const {
        const float determinant = Determinant();
        if (std::abs(determinant) < 1e-12f) return std::nullopt;
        const glm::vec2 offset = point - origin;
        return glm::vec2(offset.x * up.y - offset.y * up.x, offset.y * right.x - offset.x * right.y) / determinant;
    }

    // The upright rectangle around a carried one.
    Area Bounds(const Area& area) const {
        const glm::vec2 size = area.Size();
        return Area::Around(Apply(area.Center()), glm::abs(right * size.x) + glm::abs(up * size.y));
    }

    bool operator==(const Placement&) const = default;

    glm::vec2 right{1, 0};
    glm::vec2 up{0, 1};
    glm::vec2 origin{0};
};

}  // namespace pundo
