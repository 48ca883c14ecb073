#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Color.h"
#include "engine/data/Type.h"
#include "engine/render/model/Pattern.h"

namespace pundo {

// A texture as a field. In data: a template's path, or {of: path, size: [width, height]}.
struct Picture {
    static Picture FromNode(const Node& node);

    explicit operator bool() const { return texture != nullptr; }
    bool operator==(const Picture&) const = default;

    std::shared_ptr<Texture> texture;
};

// A look for one slot of a model. What it leaves unset stays as the shapes have it. In data it is a record, or words
// as on a shape line: "teal", "brick bricks 0.5", "yellow glow".
struct Material {
    static void Describe(Type<Material>& type);
    static Material FromNode(const Node& node);

    bool operator==(const Material&) const = default;

    std::optional<Color> color;
    std::optional<Pattern> pattern;
    float patternScale = 1;
    Picture picture;  // multiplies the colour
    std::optional<float> glow;
};

}  // namespace pundo
