#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "engine/render/Texture.h"

namespace pundo {

enum class FontFace : uint8_t { Medium, Bold, Icons, Emoji, KeyCap, RoundCap };

// One letter or symbol of a face.
struct Glyph {
    bool IsLetter() const { return face == FontFace::Medium || face == FontFace::Bold; }
    // Whether it has colours of its own, rather than the text's.
    bool IsColored() const { return face >= FontFace::Emoji; }

    FontFace face = FontFace::Bold;
    uint32_t index = 0;
    float advance = 0;  // ems
};

// A glyph drawn at one size.
struct GlyphPicture {
    Bitmap pixels;
    glm::vec2 corner{0};  // ems from the pen on the baseline to the bottom left; a symbol stands on the baseline
    glm::vec2 size{0};    // ems
};

// Measures and draws the glyphs of the installed fonts, opening each on first use. Every symbol is one em high.
// A font that is not installed is an exception that names its package.
class Fonts {
public:
    static constexpr float kCapitalHeight = 0.7f;  // ems

    Fonts();
    ~Fonts();

    // The letter, else the symbol that stands for the character, else a question mark.
    Glyph Character(char32_t character, bool bold);
    std::optional<Glyph> Emoji(char32_t character);
    std::optional<Glyph> Icon(std::string_view name);
    // A key or a round gamepad button with `label` on it: a few letters, or "@" and an icon's name.
    Glyph Cap(std::string_view label, bool round);

    // `outline` grows a letter or an icon by that many pixels on every side.
    GlyphPicture Draw(const Glyph& glyph, int pixelsPerEm, float outline = 0);

private:
    struct State;
    std::unique_ptr<State> state;
};

}  // namespace pundo
