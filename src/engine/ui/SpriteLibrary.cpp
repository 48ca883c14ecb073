/*
 * Turns sprite names into symbols, which hold a glyph or a texture and perhaps a tint, and keeps
 * each answer, misses included. Find calls Make only for a name it has not met. Make goes back
 * through Find for the plain part of a tinted name and for the target of an alias, so those
 * answers are kept too. Resolve adds wrapped textures and the logging of misses.
 */
#include "engine/ui/SpriteLibrary.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/data/Resources.h"
#include "engine/render/Graphics.h"
#include "engine/ui/text/Utf8.h"

namespace pundo {
namespace {

constexpr std::string_view kColorSeparator = " | ";

std::optional<Vec4> FindColor(std::string_view name) {
    const std::optional<Color> color = name.starts_with('#') ? Color::FromHex(name) : Resources::PaletteColor(name);
    return color ? std::optional(color->ToVec4()) : std::nullopt;
}

std::optional<Symbol> SymbolOf(std::optional<Glyph> glyph) {
    return glyph ? std::optional(Symbol{glyph}) : std::nullopt;
}

}  // namespace

Sprite Sprite::FromNode(const Node& node) {
    const std::string& name = node.AsString();
    // An empty name passes as no sprite; any other is looked up at once, so that a wrong one fails
    // at its node.
    if (!name.empty() && !World<SpriteLibrary>().Find(name)) node.Fail(fmt::format("there is no sprite '{}'", name));
    return name;
}

const std::optional<Symbol>& SpriteLibrary::Find(const std::string& name) {
    // The empty entry also ends a ring of names that stand for one another.
    const auto [entry, added] = symbols.try_emplace(name);
    // Make may add entries through Find, and a rehash then invalidates the iterator, but not a
    // reference to the element.
    std::optional<Symbol>& symbol = entry->second;
    if (added && !name.empty()) symbol = Make(name);
    return symbol;
}

std::optional<Symbol> SpriteLibrary::Resolve(const Sprite& sprite) {
    if (sprite.texture) return Symbol{.texture = sprite.texture};
    const std::optional<Symbol>& symbol = Find(sprite.name);
    if (!symbol && sprite && std::ranges::find(reported, sprite.name) == reported.end()) {
        reported.push_back(sprite.name);
        Log::Error("There is no sprite '{}'", sprite.name);
    }
    return symbol;
}

std::vector<TextPiece> SpriteLibrary::ReadText(std::string_view text, bool bold, bool readTags) {
    return ReadRichText(text, fonts,
                        {bold, readTags, [this](const std::string& name) { return Find(name); }, FindColor});
}

std::optional<Symbol> SpriteLibrary::Make(const std::string& name) {
    // "close | #ff0000" takes its symbol from "close" and its tint from "#ff0000"; without either
    // there is none. The tint replaces one that the plain name brought along.
    if (const size_t split = name.find(kColorSeparator); split != name.npos) {
        const std::optional<Symbol> plain = Find(name.substr(0, split));
        const std::optional<Vec4> tint = FindColor(name.substr(split + kColorSeparator.size()));
        return plain && tint ? std::optional(Symbol{plain->glyph, plain->texture, *tint, true}) : std::nullopt;
    }
    if (const Node* alias = Resources::Read("Settings/Sprites").Find(name)) return Find(alias->AsString());

    // "key:E" gives "E"; without a colon, npos + 1 wraps to 0 and gives the whole name.
    const std::string argument = name.substr(name.find(':') + 1);
    if (name.starts_with("model:")) return Symbol{.texture = World<Graphics>().Picture(argument)};
    if (name.starts_with("key:")) return Symbol{fonts.Cap(argument, false)};
    if (name.starts_with("pad:")) return Symbol{fonts.Cap(argument, true)};

    size_t offset = 0;
    const char32_t first = ReadUtf8(name, offset);
    // A name that starts in ASCII is an icon's; otherwise its first code point alone picks the
    // emoji.
    return SymbolOf(first < 0x80 ? fonts.Icon(name) : fonts.Emoji(first));
}

}  // namespace pundo
