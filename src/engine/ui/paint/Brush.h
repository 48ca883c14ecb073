#pragma once

#include <span>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/ui/paint/Placement.h"
#include "engine/ui/text/RichText.h"

namespace pundo {

class GlyphAtlas;
struct TextBlock;

// One colour, or a blend of two from top to bottom or from left to right.
struct Shade {
    Shade(glm::vec4 color) : from(color), to(color) {}
    Shade(glm::vec4 from, glm::vec4 to, bool sideways) : from(from), to(to), sideways(sideways) {}

    glm::vec4 At(const Area& area, glm::vec2 point) const;

    glm::vec4 from;
    glm::vec4 to;
    bool sideways = false;
};

// A rectangle with rounded corners.
struct RoundedArea {
    RoundedArea(const Area& area, glm::vec4 radii) : area(area), radii(radii) {}
    RoundedArea(const Area& area, float radius = 0) : area(area), radii(radius) {}

    RoundedArea Grown(float by) const;

    Area area;
    glm::vec4 radii;  // top left, top right, bottom right, bottom left
};

// Turns boxes, symbols and text into triangles with smooth edges. It clips them itself, so that nothing breaks the
// batch. Colours are red, green, blue and alpha in 0..1, not premultiplied.
class Brush {
public:
    // What an object hands down to its children.
    struct State {
        Placement placement;
        float alpha = 1;
        float brightness = 0;  // below 0 darkens, above 0 pales
        float greyness = 0;
        size_t clipCount = 0;
    };

    // How the target will be seen.
    struct Sharpness {
        float pixelsPerUnit = 1;  // of an object that is not scaled
        int fixedGlyphSize = 0;   // pixels per em, where the viewer's distance is unknown
        // Where that distance is unknown, the corners are rounded as fine as this many pixels to a unit need.
        float cornerPixelsPerUnit = 0;
    };

    struct TextStyle {
        glm::vec4 color{1};
        Anchor align = Anchor::Center;
        float outline = 0;
        glm::vec4 outlineColor{0};
        float shadow = 0;  // how far below the letters it falls
        size_t pieceLimit = std::numeric_limits<size_t>::max();
    };

    Brush(DrawList& list, GlyphAtlas& atlas, Sharpness sharpness) : list(list), atlas(atlas), sharpness(sharpness) {}

    // These hold until an earlier `state` is put back.
    void ClipTo(const RoundedArea& shape);
    // Keeps what lies to the left of the line through `point` along `direction`.
    void ClipToSide(glm::vec2 point, glm::vec2 direction);
    bool IsClippedAway(const Area& area) const;
    // Whether it paints for the world, where the viewer's distance is unknown.
    bool IsForTheWorld() const { return sharpness.fixedGlyphSize > 0; }

    void Fill(const RoundedArea& shape, const Shade& shade, const std::shared_ptr<Texture>& texture = nullptr);
    // The same with a hard edge, for a shape whose edge a smooth border covers: the fill's own smoothing would only
    // let a fringe of its colour through the border's.
    void FillUnderBorder(const RoundedArea& shape, const Shade& shade);
    // A band just inside the shape's edge.
    void Frame(const RoundedArea& shape, float width, glm::vec4 color);
    // The shape, fading out over `blur` on either side of its edge. A hollow one leaves out what lies deeper.
    void Glow(const RoundedArea& shape, float blur, glm::vec4 color, bool hollow);
    // Fills the area, whatever the symbol's own proportions.
    void DrawSymbol(const Symbol& symbol, const Area& area, glm::vec4 color, float outline = 0);
    void DrawText(std::span<const TextPiece> pieces, const TextBlock& block, const Area& area, const TextStyle& style);

    State state;

private:
    // Keeps the points whose dot product with `normal` is at least `offset`.
    struct ClipEdge {
        float Depth(glm::vec2 point) const { return glm::dot(normal, point) - offset; }

        glm::vec2 normal;
        float offset;
    };

    enum class TextLayer { Shadow, Outline, Letters };

    float PixelSize() const;
    int CornerSteps(const RoundedArea& shape) const;
    float GlyphPixelsPerUnit() const;
    int GlyphSize(float emSize) const;
    Area SnapToPixels(const Area& area) const;
    Rgba8 Blend(glm::vec4 color) const;

    // Adds the points around a shape; each ring after the first is joined to the one before.
    void AddRing(const RoundedArea& shape, int steps, const Area& shadeArea, const Shade& shade, float opacity,
                 bool textured = false);
    void FillSmoothed(const RoundedArea& shape, const Shade& shade, const std::shared_ptr<Texture>& texture,
                      bool smoothed);
    void FillFirstRing(int steps);
    void AddQuad(const Area& area, const Area& uv, Rgba8 color);
    void AddGlyph(const Glyph& glyph, glm::vec2 pen, glm::vec2 emSize, glm::vec4 color, float outline);
    void DrawTextLayer(std::span<const TextPiece> pieces, const TextBlock& block, const Area& area,
                       const TextStyle& style, TextLayer layer);
    void Flush(const std::shared_ptr<Texture>& texture);
    void CutAlong(const ClipEdge& edge);

    DrawList& list;
    GlyphAtlas& atlas;
    Sharpness sharpness;
    std::vector<ClipEdge> clips;
    std::vector<DrawVertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<uint32_t> keptIndices;
};

}  // namespace pundo
