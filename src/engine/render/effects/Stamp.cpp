/*
 * Paints the built-in figures into one texture by formula and draws them, or a given picture, as
 * quads. The constructor runs Coverage for each pixel of each stamp and stores the result in the
 * grid cell that CellOf gives. Draw uses the same CellOf to find the cell again, so the two stay
 * in step. Premultiplied prepares vertex colours whose alpha can be lowered apart from their
 * light.
 */
#include "engine/render/effects/Stamp.h"

namespace pundo {

namespace {

constexpr int kColumns = 4;
constexpr int kStampPixels = 64;

// Gives 1 up to `edge - softness`, then falls smoothly to 0 at `edge`. Softness equal to the edge,
// as for Soft, fades all the way from the centre.
float Within(float distance, float edge, float softness = 0.05f) {
    return 1 - glm::smoothstep(edge - softness, edge, distance);
}

// How much of a stamp there is at a point in -1..1.
float Coverage(Stamp stamp, Vec2 p) {
    const float radius = glm::length(p);
    const float angle = std::atan2(p.x, p.y);
    const Vec2 corner = glm::abs(p);
    switch (stamp) {
        case Stamp::Soft: return Within(radius, 0.95f, 0.95f);
        case Stamp::Dot: return Within(radius, 0.92f);
        case Stamp::Square: return Within(std::max(corner.x, corner.y), 0.92f);
        case Stamp::Puff: return Within(radius, 0.8f + 0.12f * std::abs(std::sin(angle * 2.5f)), 0.3f);
        case Stamp::Spark: return Within(std::sqrt(corner.x) + std::sqrt(corner.y), 1.05f, 0.25f);
        case Stamp::Star: {
            // Folds the circle into five equal parts and gives the angle from the nearest tip, 0
            // to 36 degrees. One slanted edge then serves all ten sides: it lies about 0.94 out at
            // a tip and 0.47 in a notch.
            const float fromTip = std::abs(Repeat(angle + kPi / 5, 2 * kPi / 5) - kPi / 5);
            return Within(radius * std::cos(fromTip - 1.12f), 0.41f, 0.03f);
        }
        case Stamp::Ring: return Within(std::abs(radius - 0.8f), 0.12f);
        case Stamp::Heart: return Within(glm::length(Vec2(p.x, p.y * 1.2f + 0.2f - 0.6f * std::sqrt(corner.x))), 0.8f);
        case Stamp::Flame: return Within(glm::length(Vec2(p.x * (1.6f + 0.9f * p.y), p.y)), 0.92f, 0.35f);
        case Stamp::Splat:
            return Within(radius, 0.72f + 0.11f * std::sin(angle * 5) + 0.09f * std::sin(angle * 8 + 1), 0.08f);
        case Stamp::Shade: return Within(radius, 0.95f, 0.6f);
        case Stamp::SquareShade: return Within(corner.x, 0.95f, 0.45f) * Within(corner.y, 0.95f, 0.45f);
        // The clamp matters beyond the radius, where a negative base with a broken exponent would
        // give NaN.
        default: return std::pow(Clamp01(1 - radius / 0.95f), 2.2f);
    }
}

glm::ivec2 CellOf(Stamp stamp) {
    return {static_cast<int>(stamp) % kColumns, static_cast<int>(stamp) / kColumns};
}

}  // namespace

StampSheet::StampSheet() {
    Bitmap sheet(glm::ivec2{kColumns * kStampPixels});
    // Glow must stay the last stamp, or those after it are never painted; the grid has 16 cells.
    for (int index = 0; index <= static_cast<int>(Stamp::Glow); ++index) {
        const auto stamp = static_cast<Stamp>(index);
        const glm::ivec2 origin = CellOf(stamp) * kStampPixels;
        for (int y = 0; y < kStampPixels; ++y) {
            for (int x = 0; x < kStampPixels; ++x) {
                const float coverage = Coverage(stamp, (Vec2(x, y) + 0.5f) * (2.0f / kStampPixels) - 1.0f);
                sheet.At(origin.x + x, origin.y + y) = Rgba8(static_cast<uint8_t>(coverage * 255));
            }
        }
    }
    texture = Texture::FromPixels(std::move(sheet));
}

void StampSheet::Draw(DrawList& list, Stamp stamp, const std::shared_ptr<Texture>& picture, Vec3 centre, Vec3 right,
                      Vec3 up, Rgba8 color, DrawStyle style) const {
    // Ring, number 6, is in column 2 of row 1, so it spans 0.5 to 0.75 across and 0.25 to 0.5 up.
    const Vec2 low = picture ? Vec2(0) : Vec2(CellOf(stamp)) / float{kColumns};
    const Vec2 high = picture ? Vec2(1) : low + 1.0f / kColumns;
    const DrawVertex corners[] = {{centre - right - up, low, color},
                                  {centre + right - up, {high.x, low.y}, color},
                                  {centre + right + up, high, color},
                                  {centre - right + up, {low.x, high.y}, color}};
    list.AddQuad(picture ? picture : texture, corners, style);
}

Rgba8 Premultiplied(Color color, float additive) {
    const Vec4 clamped = glm::clamp(color.ToVec4(), 0.0f, 1.0f);
    // Adding a half rounds to the nearest byte.
    return Vec4(Vec3(clamped) * clamped.a, clamped.a * (1 - Clamp01(additive))) * 255.0f + 0.5f;
}

}  // namespace pundo
