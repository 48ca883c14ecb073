/*
 * Turns shapes, symbols and text into triangles for the draw list. Points are put through
 * `state.placement` and colours through Blend, then gathered in `vertices` and `indices` until
 * Flush cuts them along the clip edges, hands them over with one texture and empties both. Rounded
 * shapes are built as rings, one within the other, whose points are paired by index. AddRing and
 * FillFirstRing count from an empty buffer, so such a shape has to start after a Flush and end
 * with one.
 */
#include "engine/ui/paint/Brush.h"

#include <numbers>

#include "engine/ui/paint/GlyphAtlas.h"
#include "engine/ui/text/TextBlock.h"

namespace pundo {
namespace {

constexpr int kMaxExactGlyphSize = 64;
constexpr int kMaxGlyphSize = 256;  // pixels per em; larger ones are stretched
constexpr glm::vec4 kTextShadowColor(0.16f, 0.08f, 0.03f, 0.45f);

// A radius reaches at most half the shorter side: 30 on an area of 100 by 40 becomes 20.
glm::vec4 LimitedRadii(const RoundedArea& shape) {
    const glm::vec2 size = glm::max(shape.area.Size(), 0.f);
    return glm::clamp(shape.radii, 0.f, std::min(size.x, size.y) / 2);
}

// Visits the outline anticlockwise, `steps + 1` points to a corner.
void WalkOutline(const RoundedArea& shape, int steps, auto&& visit) {
    struct Corner {
        int radius;
        glm::vec2 side;
        glm::vec2 firstDirection;
    };
    // From the top right, anticlockwise. The radii are in another order: top left, top right,
    // bottom right, bottom left.
    static constexpr Corner corners[] = {
        {1, {1, 1}, {1, 0}}, {0, {-1, 1}, {0, 1}}, {3, {-1, -1}, {-1, 0}}, {2, {1, -1}, {0, -1}}};

    const glm::vec4 radii = LimitedRadii(shape);
    const glm::vec2 half = glm::max(shape.area.Size(), 0.f) / 2.f;
    const float angle = std::numbers::pi_v<float> / 2 / static_cast<float>(std::max(steps, 1));
    const glm::mat2 turn(std::cos(angle), std::sin(angle), -std::sin(angle), std::cos(angle));
    for (const Corner& corner : corners) {
        const float radius = steps == 0 ? 0 : radii[corner.radius];
        const glm::vec2 center = shape.area.Center() + corner.side * (half - radius);
        glm::vec2 direction = corner.firstDirection;
        for (int i = 0; i <= steps; ++i, direction = turn * direction) visit(center + direction * radius);
    }
}

DrawVertex Between(const DrawVertex& a, const DrawVertex& b, float t) {
    return {glm::mix(a.position, b.position, t), glm::mix(a.uv, b.uv, t),
            Rgba8(glm::mix(glm::vec4(a.color), glm::vec4(b.color), t) + 0.5f)};
}

}  // namespace

glm::vec4 Shade::At(const Area& area, glm::vec2 point) const {
    if (from == to || area.IsEmpty()) return from;
    const glm::vec2 fraction = glm::clamp((point - area.min) / area.Size(), 0.f, 1.f);
    // `from` is at the left or the top; y points up, hence the flipped fraction.
    return glm::mix(from, to, sideways ? fraction.x : 1 - fraction.y);
}

RoundedArea RoundedArea::Grown(float by) const {
    // The radii grow with the area, so the outlines of neighbouring rings keep an even distance.
    return {area.Grown(by), glm::max(LimitedRadii(*this) + by, 0.f)};
}

// The outline is convex, so it can be cut out by its sides one after another.
void Brush::ClipTo(const RoundedArea& shape) {
    std::vector<glm::vec2> outline;
    WalkOutline(shape, CornerSteps(shape), [&](glm::vec2 point) { outline.push_back(point); });
    for (size_t i = 0; i < outline.size(); ++i) {
        const glm::vec2 along = outline[(i + 1) % outline.size()] - outline[i];
        // Corners without a radius repeat their point when others are round, and such a side has
        // no direction to clip by.
        if (glm::length(along) > 0.01f) ClipToSide(outline[i], along);
    }
    if (shape.area.IsEmpty()) state.alpha = 0;
}

void Brush::ClipToSide(glm::vec2 point, glm::vec2 direction) {
    const glm::vec2 start = state.placement.Apply(point);
    const glm::vec2 along = state.placement.Apply(point + direction) - start;
    // What lies to the left of the direction is kept. A mirrored placement swaps left and right,
    // so the normal is turned round.
    const glm::vec2 normal = glm::vec2(-along.y, along.x) * (state.placement.Determinant() < 0 ? -1.f : 1.f);
    // Edges past the count are leftovers and go first. With a count of 2 and five edges stored,
    // three are dropped and the new one becomes the third.
    clips.resize(state.clipCount++);
    clips.push_back({normal, glm::dot(normal, start)});
}

bool Brush::IsClippedAway(const Area& area) const {
    const Area bounds = state.placement.Bounds(area);
    return std::ranges::any_of(std::span(clips).first(state.clipCount), [&](const ClipEdge& edge) {
        // Half the size along the normal reaches the corner deepest inside; if even that is
        // outside, so is the whole area. An area beyond a corner of the clip can still pass as
        // visible.
        return edge.Depth(bounds.Center()) + glm::dot(glm::abs(edge.normal), bounds.Size()) / 2 < 0;
    });
}

void Brush::Fill(const RoundedArea& shape, const Shade& shade, const std::shared_ptr<Texture>& texture) {
    FillSmoothed(shape, shade, texture, true);
}

void Brush::FillUnderBorder(const RoundedArea& shape, const Shade& shade) {
    FillSmoothed(shape, shade, nullptr, false);
}

void Brush::FillSmoothed(const RoundedArea& shape, const Shade& shade, const std::shared_ptr<Texture>& texture,
                         bool smoothed) {
    if (shape.area.IsEmpty() || (shade.from.a <= 0 && shade.to.a <= 0)) return;
    const RoundedArea snapped(SnapToPixels(shape.area), shape.radii);
    const int steps = CornerSteps(snapped);
    // Half a pixel on either side of the edge makes the opacity fall over one pixel. Upright
    // shapes with square corners go without this fade.
    const float feather = steps == 0 && state.placement.IsUpright() ? 0 : PixelSize() / 2;
    AddRing(snapped.Grown(-feather), steps, snapped.area, shade, 1, texture != nullptr);
    FillFirstRing(steps);
    if (feather > 0 && smoothed) AddRing(snapped.Grown(feather), steps, snapped.area, shade, 0, texture != nullptr);
    Flush(texture ? texture : atlas.GetTexture());
}

void Brush::Frame(const RoundedArea& shape, float width, glm::vec4 color) {
    if (shape.area.IsEmpty() || width <= 0 || color.a <= 0) return;
    const RoundedArea snapped(SnapToPixels(shape.area), shape.radii);
    const int steps = CornerSteps(snapped);
    const float feather = PixelSize() / 2;
    // The width lies inside the shape. With a pixel of 1 and a width of 3 the rings are at -3.5,
    // -2.5, -0.5 and 0.5; at less than a pixel of width the middle two would cross.
    width = std::max(width, 2 * feather);
    const std::pair<float, float> rings[] = {{-width - feather, 0}, {feather - width, 1}, {-feather, 1}, {feather, 0}};
    for (const auto& [growth, opacity] : rings) AddRing(snapped.Grown(growth), steps, {}, color, opacity);
    Flush(atlas.GetTexture());
}

void Brush::Glow(const RoundedArea& shape, float blur, glm::vec4 color, bool hollow) {
    if (shape.area.IsEmpty() || color.a <= 0) return;
    const int steps = std::min(CornerSteps(shape.Grown(blur)), 5);
    // Growth is in parts of the blur: for 10 the rings lie at -10, -4.5, 3.5 and 10, and the
    // uneven opacities make a soft falloff.
    constexpr std::pair<float, float> rings[] = {{-1, 1}, {-0.45f, 0.86f}, {0.35f, 0.17f}, {1, 0}};
    for (const auto& [growth, opacity] : rings) AddRing(shape.Grown(growth * blur), steps, {}, color, opacity);
    if (!hollow) FillFirstRing(steps);
    Flush(atlas.GetTexture());
}

void Brush::DrawSymbol(const Symbol& symbol, const Area& area, glm::vec4 color, float outline) {
    if (area.IsEmpty()) return;
    if (symbol.glyph) {
        const Area snapped = SnapToPixels(area);
        // Dividing by the aspect turns the box into an em: 40 by 20 with an aspect of 2 gives 20
        // by 20.
        AddGlyph(*symbol.glyph, snapped.min, snapped.Size() / glm::vec2(symbol.Aspect(), 1), color, outline);
        Flush(atlas.GetTexture());
    } else if (symbol.texture) {
        AddQuad(area, {{0, 0}, {1, 1}}, Blend(color));
        Flush(symbol.texture);
    }
}

// Whole layers are drawn one after another, so a letter's outline cannot cover the letter before
// it.
void Brush::DrawText(std::span<const TextPiece> pieces, const TextBlock& block, const Area& area,
                     const TextStyle& style) {
    if (style.shadow != 0) DrawTextLayer(pieces, block, area.Moved({0, -style.shadow}), style, TextLayer::Shadow);
    if (style.outline > 0) DrawTextLayer(pieces, block, area, style, TextLayer::Outline);
    DrawTextLayer(pieces, block, area, style, TextLayer::Letters);
}

void Brush::DrawTextLayer(std::span<const TextPiece> pieces, const TextBlock& block, const Area& area,
                          const TextStyle& style, TextLayer layer) {
    const float outline = layer == TextLayer::Letters ? 0 : style.outline;
    const auto colorOf = [&](const TextPiece& piece, bool ownColors) {
        glm::vec4 color = layer == TextLayer::Shadow    ? kTextShadowColor
                          : layer == TextLayer::Outline ? style.outlineColor
                          : ownColors                   ? piece.symbol.tint
                                                        : piece.color.value_or(glm::vec4(glm::vec3(style.color), 1));
        // The default colour above has an alpha of 1, because the style's alpha is applied here.
        color.a *= style.color.a;
        return color;
    };

    for (size_t line = 0; line < block.lines.size(); ++line) {
        const glm::vec2 start = block.LineStart(line, area, style.align);
        if (IsClippedAway(Area{start, start + glm::vec2(block.lines[line].width, 0)}.Grown(block.fontSize))) continue;
        glm::vec2 pen = SnapToPixels({start, start}).min;
        // The limit stops the drawing but moves nothing, since `block` has the lines already.
        for (size_t i = block.lines[line].begin; i < std::min(block.lines[line].end, style.pieceLimit); ++i) {
            const TextPiece& piece = pieces[i];
            const std::optional<Glyph>& glyph = piece.symbol.glyph;
            const float advance = piece.advance * block.fontSize;
            // What brings its own colours is left out of the shadow and the outline.
            const bool colored = !glyph || glyph->IsColored();
            if (glyph && glyph->IsLetter()) {
                AddGlyph(*glyph, pen, glm::vec2(block.fontSize), colorOf(piece, false), outline);
            } else if (layer == TextLayer::Letters || !colored) {
                // The letters so far need the atlas, and DrawSymbol may flush with another
                // texture.
                Flush(atlas.GetTexture());
                const Area box = Area::Around(pen + glm::vec2(advance, block.fontSize * Fonts::kCapitalHeight) / 2.f,
                                              {advance, block.fontSize * kInlineSymbolSize});
                DrawSymbol(piece.symbol, box, colorOf(piece, colored || piece.symbol.tinted), outline);
            }
            pen.x += advance;
        }
    }
    Flush(atlas.GetTexture());
}

float Brush::PixelSize() const {
    const float scale = sharpness.fixedGlyphSize ? sharpness.pixelsPerUnit : state.placement.Scale();
    return 1 / std::max(scale, 0.05f);
}

int Brush::CornerSteps(const RoundedArea& shape) const {
    const glm::vec4 radii = LimitedRadii(shape);
    const bool fixed = sharpness.fixedGlyphSize && sharpness.cornerPixelsPerUnit > 0;
    const float pixels =
        std::max({radii.x, radii.y, radii.z, radii.w}) * (fixed ? sharpness.cornerPixelsPerUnit : 1 / PixelSize());
    // The square root keeps the flat pieces about equally close to the curve as the radius grows.
    // A radius of 16 pixels gives 4 * 1.4, cut to 5 steps; below 0.75 the corner is square.
    return pixels < 0.75f ? 0 : std::clamp(static_cast<int>(std::sqrt(pixels) * 1.4f), 2, 24);
}

// Scaling an object changes the size its glyphs are drawn at only by doubling or halving it, or every frame of a tween
// would add new ones.
float Brush::GlyphPixelsPerUnit() const {
    // With 2 pixels per unit, a placement scale of 2.2 still draws at 2, and one of 2.6 at 4.
    const float scale = state.placement.Scale() / sharpness.pixelsPerUnit;
    return sharpness.pixelsPerUnit * (scale > 1.25f ? 2 : scale < 0.6f ? 0.5f : 1);
}

int Brush::GlyphSize(float emSize) const {
    if (sharpness.fixedGlyphSize) return sharpness.fixedGlyphSize;
    const int pixels = std::clamp(static_cast<int>(std::lround(emSize * GlyphPixelsPerUnit())), 4, kMaxGlyphSize);
    // Large sizes go up to a multiple of 8, such as 70 to 72, so fewer different ones are asked of
    // the atlas.
    return pixels > kMaxExactGlyphSize ? (pixels + 7) / 8 * 8 : pixels;
}

// Only what stands upright at its natural size is snapped, so that tweens glide.
Area Brush::SnapToPixels(const Area& area) const {
    const Placement& placement = state.placement;
    const float scale = sharpness.pixelsPerUnit;
    const bool natural = std::abs(placement.right.x - scale) < 1e-3f && std::abs(placement.up.y - scale) < 1e-3f;
    if (sharpness.fixedGlyphSize || !natural || !placement.IsUpright()) return area;
    const glm::vec2 corner = (glm::round(placement.Apply(area.min)) - placement.origin) / scale;
    const glm::vec2 opposite = (glm::round(placement.Apply(area.max)) - placement.origin) / scale;
    // A thin line whose two edges round to the same pixel keeps a width of one.
    return {corner, glm::max(opposite, corner + 1 / scale)};
}

Rgba8 Brush::Blend(glm::vec4 color) const {
    glm::vec3 rgb = glm::clamp(glm::vec3(color), 0.f, 1.f);
    // The weights add up to 1, so a grey stays as it is.
    rgb = glm::mix(rgb, glm::vec3(glm::dot(rgb, glm::vec3(0.3f, 0.55f, 0.15f))), state.greyness);
    // 0.5 goes half way to white, -0.5 half way to black.
    rgb = glm::mix(rgb, glm::vec3(state.brightness > 0 ? 1 : 0), std::abs(state.brightness));
    const float alpha = glm::clamp(color.a * state.alpha, 0.f, 1.f);
    // Colour is multiplied by alpha, and the added half rounds: white at half alpha becomes 128 in
    // all four.
    return Rgba8(glm::vec4(rgb * alpha, alpha) * 255.f + 0.5f);
}

// Rings added since the last Flush must share `steps`, for each point is joined to the point of
// the same number in the ring before.
void Brush::AddRing(const RoundedArea& shape, int steps, const Area& shadeArea, const Shade& shade, float opacity,
                    bool textured) {
    const auto first = static_cast<uint32_t>(vertices.size());
    const glm::vec4 fade(1, 1, 1, opacity);
    const Rgba8 plainColor = Blend(shade.from * fade);
    const glm::vec2 white = atlas.WhiteUv();
    WalkOutline(shape, steps, [&](glm::vec2 point) {
        vertices.push_back({{state.placement.Apply(point), 0},
                            textured ? (point - shadeArea.min) / shadeArea.Size() : white,
                            shade.from == shade.to ? plainColor : Blend(shade.At(shadeArea, point) * fade)});
    });
    if (first == 0) return;

    const auto count = static_cast<uint32_t>(vertices.size()) - first;
    for (uint32_t i = 0; i < count; ++i) {
        const uint32_t outer = first + i;
        const uint32_t nextOuter = first + (i + 1) % count;
        indices.insert(indices.end(), {outer - count, outer, nextOuter, outer - count, nextOuter, nextOuter - count});
    }
}

// Level strips between the left and the right side; a fan would be made of long slivers, which are slow to fill.
void Brush::FillFirstRing(int steps) {
    const uint32_t count = 4 * (steps + 1);
    for (uint32_t strip = 0; strip + 1 < count / 2; ++strip) {
        // `left` runs down from the top left, and `right` backwards from the top right. With no
        // steps there is one strip, made of the triangles 0, 1, 2 and 0, 2, 3.
        const uint32_t left = steps + 1 + strip;
        const uint32_t right = (count + steps - strip) % count;
        const uint32_t lowerRight = (right + count - 1) % count;
        indices.insert(indices.end(), {right, left, left + 1, right, left + 1, lowerRight});
    }
}

void Brush::AddQuad(const Area& area, const Area& uv, Rgba8 color) {
    const auto first = static_cast<uint32_t>(vertices.size());
    for (const glm::vec2 corner : {glm::vec2(0, 0), glm::vec2(1, 0), glm::vec2(1, 1), glm::vec2(0, 1)}) {
        vertices.push_back({{state.placement.Apply(area.At(corner)), 0}, uv.At(corner), color});
    }
    indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

void Brush::AddGlyph(const Glyph& glyph, glm::vec2 pen, glm::vec2 emSize, glm::vec4 color, float outline) {
    const int pixels = GlyphSize(emSize.y);
    // The outline goes from units to glyph pixels: 2 on an em of 20 drawn at 40 becomes 4.
    const GlyphAtlas::Entry& entry = atlas.Find(glyph, pixels, outline * static_cast<float>(pixels) / emSize.y);
    if (entry.quad.IsEmpty()) return;
    // A letter keeps the exact height it was drawn at, which keeps its level strokes on whole pixels.
    const float drawnSize = static_cast<float>(pixels) / GlyphPixelsPerUnit();
    if (glyph.IsLetter() && !sharpness.fixedGlyphSize && pixels <= kMaxExactGlyphSize) emSize.y = drawnSize;
    AddQuad({pen + entry.quad.min * emSize, pen + entry.quad.max * emSize}, entry.uv, Blend(color));
}

void Brush::Flush(const std::shared_ptr<Texture>& texture) {
    for (const ClipEdge& edge : std::span(clips).first(state.clipCount)) {
        const auto outside = [&](const DrawVertex& vertex) { return edge.Depth(vertex.position) < 0; };
        // An edge that no point lies beyond is passed over. A cut works on what the one before has
        // left.
        if (std::ranges::any_of(vertices, outside)) CutAlong(edge);
    }
    if (!indices.empty()) list.Add(texture, vertices, indices);
    vertices.clear();
    indices.clear();
}

void Brush::CutAlong(const ClipEdge& edge) {
    keptIndices.clear();
    for (size_t triangle = 0; triangle < indices.size(); triangle += 3) {
        // Cutting a triangle along one line leaves nothing, a triangle or a four-sided piece.
        std::array<uint32_t, 4> kept{};
        size_t count = 0;
        for (size_t corner = 0; corner < 3; ++corner) {
            const uint32_t from = indices[triangle + corner];
            const uint32_t to = indices[triangle + (corner + 1) % 3];
            const float fromDepth = edge.Depth(vertices[from].position);
            const float toDepth = edge.Depth(vertices[to].position);
            if (fromDepth >= 0) kept[count++] = from;
            if ((fromDepth >= 0) == (toDepth >= 0)) continue;
            kept[count++] = static_cast<uint32_t>(vertices.size());
            // Depths of 3 and -1 put the new point 3/4 of the way along. The signs differ here, so
            // the divisor is not zero.
            vertices.push_back(Between(vertices[from], vertices[to], fromDepth / (fromDepth - toDepth)));
        }
        // Four corners become the triangles 0, 1, 2 and 0, 2, 3; fewer than three give none.
        for (size_t i = 2; i < count; ++i) keptIndices.insert(keptIndices.end(), {kept[0], kept[i - 1], kept[i]});
    }
    indices.swap(keptIndices);
}

}  // namespace pundo
