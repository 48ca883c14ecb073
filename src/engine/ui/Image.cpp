/*
 * Paints a camera's picture, a sprite or a plain box, in that order of preference. Paint turns the
 * fill amount into clips and hands over to PaintWhole, which works on the full rectangle whatever
 * the fill, so corners, blend and border stay put while the amount changes. The opacity of color
 * also fades the shadow, the blend and a symbol's outline.
 */
#include "engine/ui/Image.h"

#include "engine/render/Camera.h"
#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/paint/Brush.h"

namespace pundo {
namespace {

// Multiplied into the box's bottom colour, so the lip follows it; the last factor of 1 keeps its
// opacity.
constexpr Vec4 kLipShade(0.76f, 0.7f, 0.66f, 1);
constexpr float kShadowDrop = 0.4f;  // of its blur

}  // namespace

void Image::Describe(Type<Image>& type) {
    type.Base<Graphic>();
    type.Field("sprite", &Image::sprite);
    type.Field("camera", &Image::camera);
    type.Field("color", &Image::color);
    type.Field("blendTo", &Image::blendTo);
    type.Field("sideways", &Image::sideways);
    type.Field("radius", &Image::radius);
    type.Field("border", &Image::border);
    type.Field("borderColor", &Image::borderColor);
    type.Field("lip", &Image::lip);
    type.Field("shadow", &Image::shadow);
    type.Field("shadowColor", &Image::shadowColor);
    type.Field("fill", &Image::fill);
    type.Field("fillDirection", &Image::fillDirection);
    type.Field("stretch", &Image::stretch);
    type.Field("inset", &Image::inset);
    type.Field("blocks", &Image::blocks);
    type.Operation("SetSprite", &Image::SetSprite);
    type.Operation("SetFill", &Image::SetFill);
}

// A plain box holds no sprite at all, which differs from an empty one: setting an empty sprite on
// it goes through, and the box then vanishes.
void Image::SetSprite(Sprite newSprite) {
    if (sprite == newSprite) return;
    // Looked up now, so that a wrong name is reported without a window too.
    World<SpriteLibrary>().Resolve(newSprite);
    sprite = std::move(newSprite);
    Repaint();
}

void Image::SetBorder(float width, Color newColor) {
    SetLook(border, width);
    SetLook(borderColor, newColor);
}

void Image::Paint(Brush& brush, const Area& area) {
    if (fill <= 0) return;
    if (fill >= 1) return PaintWhole(brush, area);

    const Brush::State unclipped = brush.state;
    switch (fillDirection) {
        // The kept side lies to the left of the direction. With a fill of 0.25 on a rectangle 200
        // wide, the line stands 50 from the left edge, points up and keeps those 50.
        case FillDirection::Right: brush.ClipToSide(area.At({fill, 0}), {0, 1}); break;
        case FillDirection::Left: brush.ClipToSide(area.At({1 - fill, 0}), {0, -1}); break;
        case FillDirection::Up: brush.ClipToSide(area.At({0, fill}), {-1, 0}); break;
        case FillDirection::Down: brush.ClipToSide(area.At({0, 1 - fill}), {1, 0}); break;
        case FillDirection::Clockwise:
        case FillDirection::Anticlockwise: return PaintRoundFill(brush, area);
    }
    PaintWhole(brush, area);
    brush.state = unclipped;
}

// A clip must be convex, so each half of the round is painted by itself.
void Image::PaintRoundFill(Brush& brush, const Area& area) const {
    const float way = fillDirection == FillDirection::Clockwise ? 1 : -1;
    const auto direction = [&](float turns) {
        return Vec2(way * std::sin(turns * 2 * kPi), std::cos(turns * 2 * kPi));
    };
    const Brush::State unclipped = brush.state;
    // For 0.75 clockwise, the first pass keeps 0 to 0.5 and the second 0.5 to 0.75. The clip is
    // put back after each, since both halves' clips together would leave nothing.
    for (float start = 0; start < fill; start += 0.5f) {
        brush.ClipToSide(area.Center(), -way * direction(start));
        brush.ClipToSide(area.Center(), way * direction(std::min(fill, start + 0.5f)));
        PaintWhole(brush, area);
        brush.state = unclipped;
    }
}

void Image::PaintWhole(Brush& brush, const Area& area) const {
    const RoundedArea shape(area, radius);
    if (camera && !camera->target) return Repaint();  // it has yet to wake
    if (camera) {
        PaintSymbol(brush, area, {.texture = camera->target});
    } else if (!sprite) {
        PaintShadow(brush, shape);
        PaintBox(brush, shape);
    } else if (const std::optional<Symbol> symbol = World<SpriteLibrary>().Resolve(*sprite)) {
        PaintSymbol(brush, area.Grown(-inset), *symbol);
    }
    if (!sprite) brush.Frame(shape, border, borderColor.ToVec4());
}

// Panels in the world are drawn in numbers every frame, and there a box under its border is filled with a hard edge,
// which is fewer and larger triangles to draw and leaves no fringe of the box's colour outside the border.
void Image::PaintBox(Brush& brush, const RoundedArea& shape) const {
    const Vec4 top = color.ToVec4();
    // The bottom colour is scaled by the top one's opacity, so SetAlpha fades both ends: 0.5 on
    // 0.5 gives 0.25.
    const Vec4 bottom = blendTo ? blendTo->WithAlpha(blendTo->a * color.a).ToVec4() : top;
    // With a lip of 4 on a box 40 high, the dark shape covers the lower 36 and the box, drawn over
    // it, the upper 36, so 4 show below.
    if (lip > 0) brush.Fill({shape.area.Inset({.top = lip}), shape.radii}, bottom * kLipShade);
    const RoundedArea box(shape.area.Inset({.bottom = lip}), shape.radii);
    const Shade shade(top, bottom, sideways);
    if (brush.IsForTheWorld() && BorderCoversTheEdge()) return brush.FillUnderBorder(box, shade);
    brush.Fill(box, shade);
}

bool Image::BorderCoversTheEdge() const {
    // A lip lifts the box off the bottom of the frame, so its lower edge would lie bare; a
    // translucent border would let the hard edge show through.
    return lip <= 0 && border > 0 && borderColor.a >= 1;
}

void Image::PaintSymbol(Brush& brush, const Area& area, const Symbol& symbol) const {
    // The largest size with the symbol's proportions that fits: in 100 by 40, an aspect of 2 gives
    // 80 by 40.
    const float height = std::min(area.Size().y, area.Size().x / symbol.Aspect());
    const Area shown = stretch ? area : Area::Around(area.Center(), {height * symbol.Aspect(), height});
    const Vec4 tint = symbol.tinted ? symbol.tint * Vec4(1, 1, 1, color.a) : color.ToVec4();
    if (symbol.texture) return brush.Fill({shown, radius}, tint, symbol.texture);

    const Vec4 fade(1, 1, 1, color.a);
    if (shadow > 0) brush.DrawSymbol(symbol, shown.Moved({0, -shadow * kShadowDrop}), shadowColor.ToVec4() * fade);
    if (border > 0 && !symbol.glyph->IsColored()) brush.DrawSymbol(symbol, shown, borderColor.ToVec4() * fade, border);
    brush.DrawSymbol(symbol, shown, tint);
}

void Image::PaintShadow(Brush& brush, const RoundedArea& shape) const {
    if (shadow <= 0) return;
    brush.Glow({shape.area.Moved({0, -shadow * kShadowDrop}), shape.radii}, shadow,
               shadowColor.WithAlpha(shadowColor.a * color.a).ToVec4(), color.a >= 1);
}

}  // namespace pundo
