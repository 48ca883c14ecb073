#pragma once

#include <functional>
#include <glm/glm.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/model/Pattern.h"

namespace pundo {

enum class ShapeKind {
    Box,
    Wedge,
    Roof,
    Cylinder,
    Cone,
    Sphere,
    Dome,
    Capsule,
    Torus,
    Quad,
    Plane,
    Disc,
    Leaf,
    Lathe,
    Extrude,
    Slab,
    Tube,
    Use
};

// One way in which a shape is multiplied. Each applies to all the copies that the ones before it made.
struct ShapeCopies {
    enum class Kind { Mirror, Repeat, Ring, Scatter };

    Kind kind = Kind::Repeat;
    int count = 2;
    glm::vec3 amount{0};  // Mirror: the scale; Repeat: the step; Ring: x is the arc in degrees; Scatter: the area
};

// One line of a model; docs/content/models.md explains the words.
struct Shape {
    ShapeKind kind = ShapeKind::Box;
    glm::vec3 size{1};           // metres
    std::vector<float> numbers;  // those after the kind, as written
    std::vector<Shape> members;  // the lines that `use` brings in

    glm::vec3 place{0};
    bool standing = false;  // `place` is under the shape rather than at its middle
    glm::vec3 turn{0};      // degrees
    glm::vec3 scale{1};
    std::vector<ShapeCopies> copies;

    float bevel = 0;     // metres
    glm::vec2 taper{1};  // width and depth of the top, as parts of the bottom's
    int sides = 0;       // 0: as suits the size
    float arc = 360;     // degrees
    float rough = 0;     // how far corners stray, as a part of the size
    float sag = 0;       // metres
    bool smooth = false;

    std::optional<glm::vec3> color;
    std::optional<glm::vec3> topColor;     // the colour fades to this one upwards
    std::optional<glm::vec3> secondColor;  // of every other copy
    float vary = 0;                        // brightness differences between copies
    float alpha = 1;
    float glow = 0;
    float nightGlow = 0;
    Pattern pattern = Pattern::None;
    float patternScale = 1;
    bool across = false;  // the pattern is turned a quarter
    bool fit = false;     // a texture covers the shape once

    std::string slot;
    std::string bone;
    bool solid = true;  // part of mesh colliders
};

// What a shape line may refer to.
struct ShapeSources {
    std::function<std::optional<glm::vec3>(std::string_view name)> color;
    std::function<std::vector<Shape>(std::string_view path)> shapes;
};

// Reads a line such as "box 2 0.1 1 on 0 0.7 0 wood planks bevel 0.02". Throws `std::invalid_argument` saying what
// is wrong with it.
Shape ReadShape(std::string_view line, const ShapeSources& sources);

}  // namespace pundo
