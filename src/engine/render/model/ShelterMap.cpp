/*
 * Draws the upward faces of models into a square grid of heights, then makes that grid the alpha
 * of a texture and lamplight its colour. The constructor fills the heights once; Shade stretches
 * and blurs a copy, so each new sun starts from the bare heights. Shade and Illuminate share the
 * texture, so each reads its pixels back and replaces only its own channels.
 */
#include "engine/render/model/ShelterMap.h"

#include "engine/render/Model.h"
#include "engine/render/model/MeshBatch.h"

namespace pundo {

namespace {

constexpr int kPixels = 512;
constexpr float kSmallestTriangle = 0.02f;  // pixels
constexpr float kSunStep = 0.02f;           // radians that the sun moves before the shadows follow
constexpr float kLeastSunSlope = 0.7f;      // so that a low sun does not put the whole town in shade

using Heights = std::vector<float>;

// The corners' x and z are in pixels.
void Raise(Heights& heights, Vec3 a, Vec3 b, Vec3 c) {
    auto edge = [](Vec3 from, Vec3 to, float x, float z) {
        return (to.z - from.z) * (x - from.x) - (to.x - from.x) * (z - from.z);
    };
    // Twice the area seen from above, positive when the triangle faces up. The test below thus
    // drops walls and undersides along with slivers, and the later division by it cannot meet
    // zero.
    const float area = edge(a, b, c.x, c.z);
    const Vec3 low = glm::min(a, glm::min(b, c)), high = glm::max(a, glm::max(b, c));
    if (area < kSmallestTriangle || high.y < 0.3f || low.y > ShelterMap::kHighest) return;
    // Pixels count by their centres: an x from 3.2 to 5.4 covers columns 3 and 4.
    const int left = std::max(CeilToInt(low.x - 0.5f), 0), right = std::min(FloorToInt(high.x - 0.5f), kPixels - 1);
    const int near = std::max(CeilToInt(low.z - 0.5f), 0), far = std::min(FloorToInt(high.z - 0.5f), kPixels - 1);
    for (int row = near; row <= far; ++row) {
        for (int column = left; column <= right; ++column) {
            const float x = static_cast<float>(column) + 0.5f, z = static_cast<float>(row) + 0.5f;
            // Each weight belongs to the corner opposite its edge, and the three add up to `area`.
            const float u = edge(b, c, x, z), v = edge(c, a, x, z), w = edge(a, b, x, z);
            if (u < 0 || v < 0 || w < 0) continue;
            float& height = heights[row * kPixels + column];
            height = std::max(height, (u * a.y + v * b.y + w * c.y) / area);
        }
    }
}

// Walks away from the sun line by line, so that each pixel needs only the two that lie sunward of it.
Heights WithShadows(Heights heights, Vec3 towardsSun) {
    const Vec2 flat(towardsSun.x, towardsSun.z);
    if (glm::length(flat) < 0.01f) return heights;
    const bool byRows = std::abs(flat.y) >= std::abs(flat.x);
    // `drift` is how far the way to the sun moves sideways per line, from -1 to 1. A flat
    // direction of (0.3, 0.6) goes by rows with a drift of 0.5, so a pixel takes half from
    // straight sunward and half from beside that.
    const float along = byRows ? flat.y : flat.x, drift = (byRows ? flat.x : flat.y) / std::abs(along);
    const int lineStride = byRows ? kPixels : 1, pixelStride = byRows ? 1 : kPixels;
    const int sunward = along > 0 ? lineStride : -lineStride, aside = drift > 0 ? pixelStride : -pixelStride;
    const float slope = std::max(towardsSun.y / glm::length(flat), kLeastSunSlope);
    // Metres that a shadow's top sinks per line. At a slope of 1 without drift that is 192 / 512 =
    // 0.375, so a wall of 3 metres shades about 8 lines.
    const float drop = slope * std::hypot(1.0f, drift) * ShelterMap::kSpan / kPixels, share = std::abs(drift);
    // Starts at the second line, as the first has nothing sunward of it. Each line must be
    // finished before the next, since it hands on the shadows it received.
    for (int step = 1; step < kPixels; ++step) {
        float* line = heights.data() + (along > 0 ? kPixels - 1 - step : step) * lineStride;
        for (int i = 1; i < kPixels - 1; ++i) {
            float* at = line + i * pixelStride;
            *at = std::max(*at, at[sunward] * (1 - share) + at[sunward + aside] * share - drop);
        }
    }
    return heights;
}

// Leaves the border at zero, so that nothing beyond the map is sheltered.
Heights Blurred(const Heights& heights, int step) {
    Heights result(heights.size());
    // The margin also keeps the reads at twice `step` inside the grid. The weights add up to 1, so
    // level heights stay as they are.
    for (int row = 2; row < kPixels - 2; ++row) {
        for (int column = 2; column < kPixels - 2; ++column) {
            const float* at = heights.data() + row * kPixels + column;
            result[row * kPixels + column] =
                0.3f * at[0] + 0.24f * (at[-step] + at[step]) + 0.11f * (at[-2 * step] + at[2 * step]);
        }
    }
    return result;
}

}  // namespace

ShelterMap::ShelterMap(Vec2 centre, std::span<const Model* const> models)
    : centre(centre), texture(Texture::FromPixels(Bitmap(glm::ivec2{kPixels}))), heights(kPixels * kPixels) {
    const Vec3 corner(centre.x - kSpan / 2, 0, centre.y - kSpan / 2);
    const Vec3 toPixels(kPixels / kSpan, 1, kPixels / kSpan);
    std::vector<Vec3> points;
    for (const Model* model : models) {
        for (const MeshPart& part : model->GetMesh()->Geometry().parts) {
            if (part.detail > 1 || IsTranslucent(*model, part)) continue;
            const Mat4 matrix = model->PartMatrix(part);
            points.clear();
            for (const MeshVertex& vertex : part.vertices) {
                points.push_back((Vec3(matrix * Vec4(vertex.position, 1)) - corner) * toPixels);
            }
            for (size_t i = 0; i < part.indices.size(); i += 3) {
                Raise(heights, points[part.indices[i]], points[part.indices[i + 1]], points[part.indices[i + 2]]);
            }
        }
    }
}

void ShelterMap::Shade(Vec3 towardsSun) {
    // `shadedFrom` starts at zero, so a first call with a unit direction gets through.
    if (Distance(towardsSun, shadedFrom) < kSunStep) return;
    shadedFrom = towardsSun;
    // One pass blurs along the rows, the other along the columns.
    const Heights cover = Blurred(Blurred(WithShadows(heights, towardsSun), 1), kPixels);
    Bitmap bitmap = texture->Pixels();
    for (size_t i = 0; i < cover.size(); ++i) {
        bitmap.pixels[i].a = static_cast<uint8_t>(Clamp01(cover[i] / kHighest) * 255);
    }
    texture->Update({0, 0}, bitmap.size, bitmap.pixels);
}

void ShelterMap::Illuminate(const std::vector<LightPool>& newPools) {
    if (newPools == pools) return;
    pools = newPools;
    Bitmap bitmap = texture->Pixels();
    for (Rgba8& pixel : bitmap.pixels) pixel = {0, 0, 0, pixel.a};
    for (const LightPool& pool : pools) {
        // In pixel indices, so a pool at the map's centre gets 255.5. With a radius of 6 metres,
        // or 16 pixels, the loops run from 239 to 271.
        const Vec2 middle = ((pool.centre - centre) / kSpan + 0.5f) * float{kPixels} - 0.5f;
        const float radius = pool.radius / kSpan * kPixels;
        const glm::ivec2 low(glm::clamp(middle - radius, 1.0f, kPixels - 1.0f));
        const glm::ivec2 high(glm::clamp(middle + radius + 1.0f, 1.0f, kPixels - 1.0f));
        for (int y = low.y; y < high.y; ++y) {
            for (int x = low.x; x < high.x; ++x) {
                const float strength = 1 - glm::smoothstep(0.0f, radius, glm::distance(Vec2(x, y), middle));
                Rgba8& pixel = bitmap.At(x, y);
                // Overlapping pools add up; the cap keeps a channel from exceeding its byte.
                pixel = glm::min(Vec4(pixel) + Vec4(pool.color * strength * 255.0f, 0), 255.0f);
            }
        }
    }
    texture->Update({0, 0}, bitmap.size, bitmap.pixels);
}

}  // namespace pundo
