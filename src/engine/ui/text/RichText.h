#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/ui/text/Fonts.h"

namespace pundo {

// What a sprite's name stands for: a glyph or a texture.
struct Symbol {
    float Aspect() const;  // width over height

    std::optional<Glyph> glyph;
    std::shared_ptr<Texture> texture;
    glm::vec4 tint{1};
    bool tinted = false;  // keeps its tint inside a text of another colour
};

// One character or inline sprite of a text whose tags have been read.
struct TextPiece {
    static constexpr char32_t kSprite = 0xFFFC;

    char32_t character = 0;
    Symbol symbol;                   // empty for a line break
    float advance = 0;               // ems
    std::optional<glm::vec4> color;  // none: the text's own
};

struct RichTextOptions {
    bool bold = true;
    bool readTags = true;
    std::function<std::optional<Symbol>(const std::string& name)> findSprite;
    std::function<std::optional<glm::vec4>(std::string_view name)> findColor;
};

// The size of a symbol among letters, in ems.
inline constexpr float kInlineSymbolSize = 1.15f;

// Reads <#RRGGBB>, <color=...>, <b>, <br> and <sprite=...> with their closing tags. Whatever is not one of these
// tags is kept as plain text, and <lt> is a "<" that starts no tag.
std::vector<TextPiece> ReadRichText(std::string_view text, Fonts& fonts, const RichTextOptions& options);

}  // namespace pundo
