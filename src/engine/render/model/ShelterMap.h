#pragma once

#include <span>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace pundo {

class Model;

// The blurred height of the scenery, seen from above. What lies below it gets less of the sky, which softly darkens
// rooms, the ground under trees and awnings, and the feet of walls.
struct ShelterMap {
    static constexpr float kSpan = 192;       // metres
    static constexpr float kHighest = 25.5f;  // metres, at a pixel value of 255

    ShelterMap(Vec2 centre, std::span<const Model* const> models);

    Vec2 centre;  // x and z
    std::shared_ptr<Texture> texture;
};

}  // namespace pundo
