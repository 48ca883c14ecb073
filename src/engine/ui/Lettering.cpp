/*
 * Draws text as a picture in units of its own, 64 to a line, and scales it into the world for
 * whichever eye looks. A change drops the picture and the next painting makes it again, so several
 * changes in a row cost one rebuild. It is also rebuilt when the glyph atlas has started again.
 */
#include "engine/ui/Lettering.h"

#include "engine/render/Camera.h"
#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/paint/GlyphAtlas.h"
#include "engine/ui/paint/WorldPlane.h"
#include "engine/ui/text/TextBlock.h"

namespace pundo {
namespace {

constexpr float kUnitsPerLine = 64;
constexpr float kLineHeight = 1.1f;   // ems
constexpr float kRangePerSize = 260;  // beyond it the letters would be a few pixels high

}  // namespace

void Lettering::Describe(Type<Lettering>& type) {
    type.Field("text", &Lettering::text);
    type.Field("size", &Lettering::size);
    type.Field("color", &Lettering::color);
    type.Field("within", &Lettering::within);
    type.Field("align", &Lettering::align);
    type.Field("outline", &Lettering::outline);
    type.Field("outlineColor", &Lettering::outlineColor);
    type.Field("lit", &Lettering::lit);
    type.Operation("SetText", &Lettering::SetText);
}

Lettering::Lettering() = default;

Lettering::~Lettering() = default;

void Lettering::SetText(std::string newText) {
    if (newText == text) return;
    text = std::move(newText);
    picture.reset();
}

void Lettering::SetColor(Color newColor) {
    if (std::exchange(color, newColor) != newColor) picture.reset();
}

void Lettering::PaintFor(const Camera& camera, DrawList& list) {
    // A rough reach without a frame: one size per byte of text, so 10 plain letters at 0.3 count
    // as 3 m.
    const float radius = within ? Length(*within) : size * static_cast<float>(text.size());
    // A size of 0 has to stop here, as Repaint divides by it.
    if (size <= 0 || !IsPlaneSeen(*Object(), camera, radius, size * kRangePerSize * Object()->WorldScale().y)) return;
    PaintSeenFrom(camera.Position(), list);
}

void Lettering::PaintPicture(DrawList& list) {
    // No camera is given, so a point above and along the world's z stands in for the eye; range
    // and view are not tested.
    if (size > 0) PaintSeenFrom(Position() + Vec3(0, 1, 1) * kRangePerSize, list);
}

void Lettering::PaintSeenFrom(Vec3 eye, DrawList& list) {
    if (!picture || atlasGeneration != World<UiSystem>().Atlas(true).Generation()) Repaint();
    list.Append(*picture, ReadablePlane(*Object(), eye, size / kUnitsPerLine), {.lit = lit});
}

void Lettering::OnFieldsChanged() {
    picture.reset();
}

void Lettering::OnEnable() {
    World<UiSystem>().letterings.Add(*this);
}

void Lettering::OnDisable() {
    World<UiSystem>().letterings.Remove(*this);
}

void Lettering::Repaint() {
    const float fontSize = kUnitsPerLine / kLineHeight;
    // Metres become units: within of 1.5 by 0.6 at size 0.3 gives 320 by 128, two lines high.
    // Without it the room is a single point and the text keeps its size.
    const Vec2 room = within.value_or(Vec2(0)) * kUnitsPerLine / size;
    const std::vector<TextPiece> pieces = World<SpriteLibrary>().ReadText(text, true, true);
    const TextBlock block =
        TextBlock::Fit(pieces, room, {fontSize, within ? fontSize * 0.2f : fontSize, kLineHeight, within.has_value()});

    GlyphAtlas& atlas = World<UiSystem>().Atlas(true);
    // Read before drawing, so a restart while drawing makes the next painting rebuild.
    atlasGeneration = atlas.Generation();
    picture = std::make_unique<DrawList>();
    Brush(*picture, atlas, kWorldSharpness)
        .DrawText(pieces, block, Area::Around(Vec2(0), room),
                  {color.ToVec4(), align, outline * block.fontSize, outlineColor.ToVec4()});
}

}  // namespace pundo
