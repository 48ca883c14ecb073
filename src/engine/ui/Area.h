#pragma once

#include <glm/glm.hpp>

namespace pundo {

struct Node;

// The nine points of a rectangle that things are attached or aligned to.
enum class Anchor { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

// The point as fractions of the rectangle: (0, 0) is its bottom left and (1, 1) its top right.
constexpr glm::vec2 AnchorFraction(Anchor anchor) {
    const int index = static_cast<int>(anchor);
    return {static_cast<float>(index % 3) / 2, 1 - static_cast<float>(index / 3) / 2};
}

// Room kept free inside each edge. In data: one number, [sides, top and bottom], or [left, top, right, bottom].
struct Insets {
    static Insets FromNode(const Node& node);

    glm::vec2 Total() const { return {left + right, top + bottom}; }
    bool operator==(const Insets&) const = default;

    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;
};

// An upright rectangle, y up.
struct Area {
    static Area Around(glm::vec2 center, glm::vec2 size) { return {center - size / 2.f, center + size / 2.f}; }

    glm::vec2 Size() const { return max - min; }
    glm::vec2 Center() const { return (min + max) / 2.f; }
    glm::vec2 At(glm::vec2 fraction) const { return min + Size() * fraction; }
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    bool Contains(glm::vec2 point) const {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }
    bool Contains(const Area& other) const { return Contains(other.min) && Contains(other.max); }
    Area Intersection(const Area& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    Area Grown(float by) const { return {min - by, max + by}; }
    Area Moved(glm::vec2 by) const { return {min + by, max + by}; }
    Area Inset(const Insets& by) const {
        return {min + glm::vec2(by.left, by.bottom), max - glm::vec2(by.right, by.top)};
    }
    bool operator==(const Area&) const = default;

    glm::vec2 min{0};
    glm::vec2 max{0};
};

}  // namespace pundo
