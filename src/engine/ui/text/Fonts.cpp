/*
 * Finds and draws glyphs with FreeType. `Character`, `Emoji`, `Icon` and `Cap` turn a request into
 * a small `Glyph` value, and `Draw` later picks one of three ways to make pixels by that glyph's
 * face. The state they share holds the library, the faces opened so far, the characters already
 * looked up and the labels of caps. A cap's index is a place in that list of labels, so it must be
 * drawn by the same `Fonts` that made it.
 */
#include "engine/ui/text/Fonts.h"

#include <fmt/format.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_GLYPH_H
#include FT_STROKER_H

#include <array>
#include <unordered_map>

#include "engine/ui/text/Utf8.h"

namespace pundo {
namespace {

struct FontFile {
    const char* path;
    const char* package;
};

// In the order of FontFace.
constexpr std::array<FontFile, 4> kFontFiles{{
    {"/usr/share/fonts/truetype/quicksand/Quicksand-Medium.ttf", "fonts-quicksand"},
    {"/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf", "fonts-quicksand"},
    {"/usr/share/fonts/truetype/materialdesignicons-webfont/materialdesignicons-webfont.ttf",
     "fonts-materialdesignicons-webfont"},
    {"/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf", "fonts-noto-color-emoji"},
}};

// Characters that the letter font lacks and that should take the text's colour.
constexpr std::pair<char32_t, const char*> kIconCharacters[] = {
    {U'←', "arrow-left"},  {U'↑', "arrow-up"},
    {U'→', "arrow-right"}, {U'↓', "arrow-down"},
    {U'★', "star"},        {U'☆', "star-outline"},
    {U'✓', "check"},       {U'✕', "close"},
    {U'♥', "heart"},       {U'▲', "menu-up"},
    {U'▼', "menu-down"},   {U'◀', "menu-left"},
    {U'▶', "menu-right"},  {U'●', "checkbox-blank-circle"},
};

constexpr float kIconDescent = 0.125f;  // ems of an icon that lie below the font's baseline
constexpr float kCapLabelSize = 0.62f;  // ems
constexpr float kCapPadding = 0.22f;    // ems
// Smaller letters are drawn twice as wide and squeezed, so that they stay even between pixels.
constexpr int kOversampleBelow = 32;

// Turns the rows over, as FreeType's go from the top down and these from the bottom up. Grey
// coverage goes into all four channels, which makes white premultiplied by alpha; colour bitmaps
// come premultiplied already and only change their channel order.
Bitmap CopyPixels(const FT_Bitmap& source) {
    Bitmap bitmap({source.width, source.rows});
    for (int y = 0; y < bitmap.size.y; ++y) {
        const uint8_t* row = source.buffer + static_cast<ptrdiff_t>(bitmap.size.y - 1 - y) * source.pitch;
        for (int x = 0; x < bitmap.size.x; ++x) {
            bitmap.At(x, y) = source.pixel_mode == FT_PIXEL_MODE_BGRA
                                  ? Rgba8(row[x * 4 + 2], row[x * 4 + 1], row[x * 4], row[x * 4 + 3])
                                  : Rgba8(row[x]);
        }
    }
    return bitmap;
}

// Averages the source pixels under each new one.
Bitmap Shrink(const Bitmap& source, glm::ivec2 size) {
    Bitmap result(size);
    const glm::vec2 step = glm::vec2(source.size) / glm::vec2(size);
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            const glm::vec2 from = glm::vec2(x, y) * step;
            const glm::vec2 to = glm::min(from + step, glm::vec2(source.size));
            glm::vec4 sum(0);
            for (int sourceY = static_cast<int>(from.y); sourceY < to.y; ++sourceY) {
                for (int sourceX = static_cast<int>(from.x); sourceX < to.x; ++sourceX) {
                    const glm::vec2 corner(sourceX, sourceY);
                    // The part of this source pixel under the new one, as width and height. With a
                    // step of 1.25, the first new pixel takes all of source pixel 0 and a quarter
                    // of pixel 1 along each axis.
                    const glm::vec2 covered = glm::min(to, corner + 1.f) - glm::max(from, corner);
                    sum += glm::vec4(source.At(sourceX, sourceY)) * covered.x * covered.y;
                }
            }
            // The half rounds to nearest, and the limit keeps a full 255 from overflowing.
            result.At(x, y) = Rgba8(glm::min(sum / (step.x * step.y) + 0.5f, 255.f));
        }
    }
    return result;
}

// A light face inside a dark rim, which reads on any background.
Bitmap DrawBlankCap(glm::ivec2 size, float radius) {
    constexpr glm::vec4 face(255, 250, 240, 255);
    constexpr glm::vec4 rim(74, 46, 31, 255);
    const glm::vec2 half = glm::vec2(size) / 2.f;
    const float rimWidth = std::max(1.f, static_cast<float>(size.y) * 0.065f);
    Bitmap bitmap(size);
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            const glm::vec2 beyond = glm::abs(glm::vec2(x, y) + 0.5f - half) - half + radius;
            // Distance inwards from the rounded edge, negative outside. For a square of 100 with
            // radius 24, `beyond` is -26 at the middle, which gives 24 - 0 + 26 = 50.
            const float depth =
                radius - glm::length(glm::max(beyond, 0.f)) - std::min(std::max(beyond.x, beyond.y), 0.f);
            const glm::vec4 color = glm::mix(rim, face, glm::clamp(depth - rimWidth + 0.5f, 0.f, 1.f));
            // Alpha is scaled with the colours, so the smoothed edge is premultiplied like the
            // copied glyphs.
            bitmap.At(x, y) = Rgba8(color * glm::clamp(depth + 0.5f, 0.f, 1.f));
        }
    }
    return bitmap;
}

// Lays ink over the target by the coverage's alpha alone. Pixels that fall outside the target are
// skipped, as a wide label may reach past its cap.
void StampInk(Bitmap& target, const Bitmap& coverage, glm::ivec2 corner) {
    constexpr glm::vec4 ink(74, 46, 31, 255);
    for (int y = 0; y < coverage.size.y; ++y) {
        for (int x = 0; x < coverage.size.x; ++x) {
            const glm::ivec2 at = corner + glm::ivec2(x, y);
            if (at.x < 0 || at.y < 0 || at.x >= target.size.x || at.y >= target.size.y) continue;
            Rgba8& pixel = target.At(at.x, at.y);
            pixel = Rgba8(glm::mix(glm::vec4(pixel), ink, static_cast<float>(coverage.At(x, y).a) / 255));
        }
    }
}

}  // namespace

struct Fonts::State {
    struct CapLabel {
        std::string text;
        std::vector<Glyph> glyphs;
        float width = 0;  // ems of the label's own size
    };

    // This closes the faces as well, so they need no release of their own.
    ~State() { FT_Done_FreeType(library); }

    FT_Face Face(FontFace which);
    std::optional<Glyph> Letter(char32_t character, FontFace face);
    GlyphPicture DrawOutlines(const Glyph& glyph, glm::ivec2 pixelsPerEm, float outline);
    GlyphPicture DrawEmoji(const Glyph& glyph, int pixelsPerEm);
    GlyphPicture DrawCap(const Glyph& glyph, int pixelsPerEm);

    FT_Library library = nullptr;
    std::array<FT_Face, kFontFiles.size()> faces{};
    std::array<std::unordered_map<char32_t, Glyph>, 2> characters;  // medium, bold
    std::vector<CapLabel> capLabels;
};

FT_Face Fonts::State::Face(FontFace which) {
    // Only the first four faces have a file; `at` throws for the two kinds of cap.
    FT_Face& face = faces.at(static_cast<size_t>(which));
    if (face) return face;
    const FontFile& file = kFontFiles[static_cast<size_t>(which)];
    if ((!library && FT_Init_FreeType(&library)) || FT_New_Face(library, file.path, 0, &face)) {
        throw std::runtime_error(
            fmt::format("The font {} is missing: install the package {}", file.path, file.package));
    }
    // Colour emoji are bitmaps of fixed size, so one of those sizes is selected here once. Outline
    // faces get theirs at each drawing.
    if (which == FontFace::Emoji) FT_Select_Size(face, 0);
    return face;
}

std::optional<Glyph> Fonts::State::Letter(char32_t character, FontFace which) {
    FT_Face face = Face(which);
    const FT_UInt index = FT_Get_Char_Index(face, character);
    if (index == 0) return std::nullopt;
    FT_Fixed advance = 0;
    // Unscaled font units, so the advance does not depend on the size last set on the face: 600
    // units of 1000 are 0.6 ems.
    FT_Get_Advance(face, index, FT_LOAD_NO_SCALE, &advance);
    return Glyph{which, index, static_cast<float>(advance) / face->units_per_EM};
}

GlyphPicture Fonts::State::DrawOutlines(const Glyph& glyph, glm::ivec2 pixelsPerEm, float outline) {
    FT_Face face = Face(glyph.face);
    FT_Set_Pixel_Sizes(face, 0, pixelsPerEm.y);
    FT_Glyph shape = nullptr;
    // Light hinting moves outlines only vertically, which leaves letter widths true to the
    // unhinted advances. Icons keep their exact shape.
    const FT_Int32 hinting = glyph.IsLetter() ? FT_LOAD_TARGET_LIGHT : FT_LOAD_NO_HINTING;
    if (FT_Load_Glyph(face, glyph.index, hinting) || FT_Get_Glyph(face->glyph, &shape)) return {};

    // The radius is in 64ths of a pixel. Only the outer border is kept and it replaces the glyph,
    // so the result is a solid, grown shape and not a ring. This comes before the widening, which
    // then stretches the outline along with the letter.
    if (FT_Stroker stroker = nullptr; outline > 0 && !FT_Stroker_New(library, &stroker)) {
        FT_Stroker_Set(stroker, std::lround(outline * 64), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
        FT_Glyph_StrokeBorder(&shape, stroker, false, true);
        FT_Stroker_Done(stroker);
    }
    // In 16.16 fixed point: 40 by 20 pixels per em gives 0x20000, twice as wide.
    FT_Matrix widen{0x10000 * pixelsPerEm.x / pixelsPerEm.y, 0, 0, 0x10000};
    FT_Glyph_Transform(shape, &widen, nullptr);

    GlyphPicture picture;
    if (!FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, nullptr, true)) {
        const auto* drawn = reinterpret_cast<FT_BitmapGlyph>(shape);
        picture.pixels = CopyPixels(drawn->bitmap);
        // FreeType gives the top row's height above the baseline, so the bottom is that less the
        // number of rows: a top of 14 with 18 rows at 20 pixels per em is -0.2 ems. Dividing each
        // axis by its own size cancels the widening.
        picture.corner = glm::vec2(drawn->left, drawn->top - picture.pixels.size.y) / glm::vec2(pixelsPerEm);
        picture.size = glm::vec2(picture.pixels.size) / glm::vec2(pixelsPerEm);
        if (glyph.face == FontFace::Icons) picture.corner.y += kIconDescent;
    }
    FT_Done_Glyph(shape);
    return picture;
}

GlyphPicture Fonts::State::DrawEmoji(const Glyph& glyph, int pixelsPerEm) {
    FT_Face face = Face(FontFace::Emoji);
    if (FT_Load_Glyph(face, glyph.index, FT_LOAD_COLOR) || face->glyph->bitmap.rows == 0) return {};
    Bitmap pixels = CopyPixels(face->glyph->bitmap);
    const float width = static_cast<float>(pixels.size.x) / static_cast<float>(pixels.size.y);
    // Only ever shrunk; for larger sizes the bitmap stays as it is and is stretched when shown.
    if (pixelsPerEm < pixels.size.y) pixels = Shrink(pixels, {std::lround(width * pixelsPerEm), pixelsPerEm});
    // Centred on its advance of one em: a bitmap of 136 by 128 is 1.0625 wide and starts at
    // -0.03125.
    return {std::move(pixels), {(1 - width) / 2, 0}, {width, 1}};
}

GlyphPicture Fonts::State::DrawCap(const Glyph& glyph, int pixelsPerEm) {
    const CapLabel& label = capLabels[glyph.index];
    const glm::ivec2 size(std::lround(glyph.advance * pixelsPerEm), pixelsPerEm);
    Bitmap pixels = DrawBlankCap(size, pixelsPerEm * (glyph.face == FontFace::RoundCap ? 0.5f : 0.24f));

    const float labelSize = std::max(1.f, std::round(pixelsPerEm * kCapLabelSize));
    float pen = (size.x - label.width * labelSize) / 2;
    for (const Glyph& part : label.glyphs) {
        const GlyphPicture drawn = DrawOutlines(part, glm::ivec2(labelSize), 0);
        // Letters are centred by the height of capitals, icons by their full em. With a cap of 64
        // and a label of 40, that is 18 for letters and 12 for icons.
        const float baseline = (size.y - (part.IsLetter() ? kCapitalHeight : 1) * labelSize) / 2;
        StampInk(pixels, drawn.pixels, glm::round(glm::vec2(pen, baseline) + drawn.corner * labelSize));
        pen += part.advance * labelSize;
    }
    return {std::move(pixels), {0, 0}, {glyph.advance, 1}};
}

Fonts::Fonts() : state(std::make_unique<State>()) {}

Fonts::~Fonts() = default;

// Remembers the outcome for each weight, fallbacks included. Icons are tried before emoji, so that
// a star or a heart takes the text's colour where the letter font has none.
Glyph Fonts::Character(char32_t character, bool bold) {
    auto& known = state->characters[bold];
    if (auto found = known.find(character); found != known.end()) return found->second;

    const FontFace face = bold ? FontFace::Bold : FontFace::Medium;
    std::optional<Glyph> glyph = state->Letter(character, face);
    // The non-breaking hyphen, which keeps "T-shirt" on one line, looks like the plain one.
    if (!glyph && character == U'\u2011') glyph = state->Letter('-', face);
    for (const auto& [standsFor, name] : kIconCharacters) {
        if (!glyph && standsFor == character) glyph = Icon(name);
    }
    if (!glyph) glyph = Emoji(character);
    if (!glyph) glyph = state->Letter('?', face);
    return known[character] = glyph.value();
}

std::optional<Glyph> Fonts::Emoji(char32_t character) {
    const FT_UInt index = FT_Get_Char_Index(state->Face(FontFace::Emoji), character);
    return index ? std::optional(Glyph{FontFace::Emoji, index, 1}) : std::nullopt;
}

std::optional<Glyph> Fonts::Icon(std::string_view name) {
    // The copy is needed because FreeType expects a terminated string, which a view does not
    // promise.
    const FT_UInt index = FT_Get_Name_Index(state->Face(FontFace::Icons), std::string(name).c_str());
    return index ? std::optional(Glyph{FontFace::Icons, index, 1}) : std::nullopt;
}

// Labels are only ever appended, so the indices in glyphs handed out earlier stay right.
Glyph Fonts::Cap(std::string_view text, bool round) {
    auto& labels = state->capLabels;
    auto label = std::ranges::find(labels, text, &State::CapLabel::text);
    if (label == labels.end()) {
        State::CapLabel added{std::string(text)};
        // An unknown icon name falls through and is written out as letters, "@" included.
        if (auto icon = text.starts_with('@') ? Icon(text.substr(1)) : std::nullopt) {
            added.glyphs.push_back(*icon);
        } else {
            for (char32_t character : DecodeUtf8(text)) added.glyphs.push_back(Character(character, true));
            // A label is stamped in one ink from outlines, which coloured glyphs do not have.
            std::erase_if(added.glyphs, [](const Glyph& glyph) { return glyph.IsColored(); });
        }
        for (const Glyph& glyph : added.glyphs) added.width += glyph.advance;
        label = labels.insert(labels.end(), std::move(added));
    }
    // A single glyph or none gets a square cap. A label 2 ems wide gives 2 * 0.62 + 0.44 = 1.68,
    // and a narrow one is raised to 1 below.
    const float width = label->glyphs.size() > 1 ? label->width * kCapLabelSize + 2 * kCapPadding : 1;
    return {round ? FontFace::RoundCap : FontFace::KeyCap, static_cast<uint32_t>(label - labels.begin()),
            std::max(width, 1.f)};
}

GlyphPicture Fonts::Draw(const Glyph& glyph, int pixelsPerEm, float outline) {
    if (glyph.face == FontFace::Emoji) return state->DrawEmoji(glyph, pixelsPerEm);
    if (glyph.IsColored()) return state->DrawCap(glyph, pixelsPerEm);
    // A letter at 20 pixels is drawn 40 by 20, yet its picture measures the same in ems.
    const int widening = glyph.IsLetter() && pixelsPerEm < kOversampleBelow ? 2 : 1;
    return state->DrawOutlines(glyph, {pixelsPerEm * widening, pixelsPerEm}, outline);
}

}  // namespace pundo
