#pragma once

#include <array>

#include "engine/core/Color.h"
#include "engine/render/DrawList.h"

namespace pundo {

// The built-in white figures that particles, shadows and halos are made of.
enum class Stamp { Soft, Dot, Square, Puff, Spark, Star, Ring, Heart, Flame, Splat, Shade, SquareShade, Glow };

// All stamps on one texture, so that effects share a draw call. Reached as World<StampSheet>().
class StampSheet {
public:
    StampSheet();

    // `right` and `up` reach from the centre to the edges. A texture, when given, takes the stamp's place.
    void Draw(DrawList& list, Stamp stamp, const std::shared_ptr<Texture>& picture, Vec3 centre, Vec3 right, Vec3 up,
              Rgba8 color, DrawStyle style) const;

private:
    std::shared_ptr<Texture> texture;
};

// A vertex colour. With `additive` at 1 it only adds light to what is behind.
Rgba8 Premultiplied(Color color, float additive = 0);

}  // namespace pundo
