#pragma once

#include <span>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace pundo {

class Model;

// The light that a lamp spreads over the ground and whatever stands near it.
struct LightPool {
    bool operator==(const LightPool&) const = default;

    Vec2 centre;  // x and z
    float radius;
    Vec3 color;
};

// The scenery seen from above. Alpha is its blurred height: what lies below that gets less of the sky, which softly
// darkens rooms, the ground under trees and awnings, and the feet of walls. Heights are drawn out away from the sun,
// which gives soft shadows at no cost to a pixel. The colour is lamplight for the night.
struct ShelterMap {
    static constexpr float kSpan = 192;       // metres
    static constexpr float kHighest = 25.5f;  // metres, at an alpha of 255

    ShelterMap(Vec2 centre, std::span<const Model* const> models);
    // Does nothing until the sun has moved a little. Straight up casts no shadows.
    void Shade(Vec3 towardsSun);
    // Does nothing while the pools are the same as before.
    void Illuminate(const std::vector<LightPool>& newPools);

    Vec2 centre;  // x and z
    std::shared_ptr<Texture> texture;
    std::vector<LightPool> pools;
    std::vector<float> heights;  // metres, for each pixel
    Vec3 shadedFrom{0};
};

}  // namespace pundo
