#pragma once

#include <optional>
#include <string>
#include <unordered_map>

#include "engine/ui/Sprite.h"
#include "engine/ui/text/RichText.h"

namespace pundo {

// Holds the fonts and knows what each sprite's name stands for. Reached as World<SpriteLibrary>().
class SpriteLibrary {
public:
    const std::optional<Symbol>& Find(const std::string& name);
    // As Find, but a name that stands for nothing is logged, once.
    std::optional<Symbol> Resolve(const Sprite& sprite);
    std::vector<TextPiece> ReadText(std::string_view text, bool bold, bool readTags);

    Fonts fonts;

private:
    std::optional<Symbol> Make(const std::string& name);

    std::unordered_map<std::string, std::optional<Symbol>> symbols;
    std::vector<std::string> reported;
};

}  // namespace pundo
