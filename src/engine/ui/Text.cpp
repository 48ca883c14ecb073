/*
 * Reads a text into pieces, fits them into the rectangle and paints them. Read makes the pieces
 * and options on first need, and FitInto lays them out again only when the room differs from the
 * last one. Painting and the questions about size, ink and caret go through FitInto, while the
 * preferred sizes only measure. A change to what was read must go through OnFieldsChanged, which
 * drops the kept result.
 */
#include "engine/ui/Text.h"

#include "engine/ui/Rect.h"
#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/paint/Brush.h"
#include "engine/ui/text/TextBlock.h"
#include "engine/ui/text/Utf8.h"

namespace pundo {
namespace {

constexpr Color kInk{0.29f, 0.18f, 0.12f, 1};
constexpr float kSmallestShare = 0.6f;

}  // namespace

// The text as read and as last fitted, kept until it or its room changes.
struct Text::Typeset {
    std::vector<TextPiece> pieces;
    TextBlock::Options options;
    // None until the first fit, so that it differs from whatever room comes first.
    std::optional<Vec2> room;
    TextBlock block;
};

void Text::Describe(Type<Text>& type) {
    type.Base<Graphic>();
    type.Field("text", &Text::text);
    type.Field("size", &Text::size);
    type.Field("minSize", &Text::minSize);
    type.Field("color", &Text::color);
    type.Field("align", &Text::align);
    type.Field("bold", &Text::bold);
    type.Field("wrap", &Text::wrap);
    type.Field("tags", &Text::tags);
    type.Field("lineHeight", &Text::lineHeight);
    type.Field("outline", &Text::outline);
    type.Field("outlineColor", &Text::outlineColor);
    type.Field("shadow", &Text::shadow);
    type.Field("blocks", &Text::blocks);
    type.Operation("SetText", &Text::SetText);
}

Text::Text() : Graphic(kInk) {}

// Defined here because the unique_ptr needs the complete Typeset to delete it.
Text::~Text() = default;

void Text::SetText(std::string newText) {
    if (newText == text) return;
    text = std::move(newText);
    OnFieldsChanged();
}

std::string Text::PlainText() {
    std::u32string characters;
    for (const TextPiece& piece : Read().pieces) {
        // Sprites are left out here but count in CharacterCount: two letters and a sprite give 2
        // characters here and 3 there.
        if (piece.character != TextPiece::kSprite) characters += piece.character;
    }
    return EncodeUtf8(characters);
}

void Text::SetFontSize(float newSize) {
    if (std::exchange(size, newSize) != newSize) OnFieldsChanged();
}

void Text::SetReadsTags(bool on) {
    if (std::exchange(tags, on) != on) OnFieldsChanged();
}

int Text::CharacterCount() {
    return static_cast<int>(Read().pieces.size());
}

float Text::ShownFontSize() {
    return FitInto(GetRect()->Size()).block.fontSize;
}

bool Text::Overflows() {
    const Vec2 room = GetRect()->Size();
    return !FitInto(room).block.FitsIn(room);
}

Area Text::InkArea() {
    const Area area = GetRect()->LocalArea();
    return FitInto(area.Size()).block.Bounds(area, align);
}

Vec2 Text::CaretPosition(int index) {
    const Area area = GetRect()->LocalArea();
    const Typeset& set = FitInto(area.Size());
    Vec2 position(set.block.Bounds(area, align).min.x, area.Center().y);
    // Advances are in units of the font size: 0.5 and 0.6 at size 20 put the caret 22 from the
    // left edge. An index past the end stops after the last piece.
    for (int i = 0; i < std::min<int>(index, set.pieces.size()); ++i) {
        position.x += set.pieces[i].advance * set.block.fontSize;
    }
    return position;
}

std::optional<float> Text::PreferredWidth() {
    // Measured without a limit on width and rounded up, so that the room is not a fraction too
    // small. The fitted block stays as it is.
    return std::ceil(TextBlock::Wrap(Read().pieces, kInfinity, Read().options).size.x);
}

std::optional<float> Text::PreferredHeight(float width) {
    return std::ceil(TextBlock::Wrap(Read().pieces, width, Read().options).size.y);
}

void Text::Paint(Brush& brush, const Area& area) {
    if (color.a <= 0) return;
    const Typeset& set = FitInto(area.Size());
    // The block is fitted to all the pieces, and only the brush gets the limit, so lines do not
    // move as more characters show.
    const size_t limit = visibleCharacters < 0 ? set.pieces.size() : visibleCharacters;
    brush.DrawText(set.pieces, set.block, area, {color.ToVec4(), align, outline, outlineColor.ToVec4(), shadow, limit});
}

void Text::OnFieldsChanged() {
    typeset.reset();
    Relayout();
}

Text::Typeset& Text::Read() {
    if (!typeset) {
        const float largest = std::max(size, 1.f);
        // Size 22 without a minimum may shrink to 13.2; a minimum of 30 is cut to 22, so the
        // smallest never exceeds the largest.
        const float smallest = Clamp(minSize.value_or(largest * kSmallestShare), 1, largest);
        typeset = std::make_unique<Typeset>(
            Typeset{World<SpriteLibrary>().ReadText(text, bold, tags), {largest, smallest, lineHeight, wrap}});
    }
    return *typeset;
}

Text::Typeset& Text::FitInto(Vec2 room) {
    Typeset& set = Read();
    if (set.room != room) set.block = TextBlock::Fit(set.pieces, room, set.options);
    set.room = room;
    return set;
}

}  // namespace pundo
