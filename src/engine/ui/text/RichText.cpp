/*
 * Turns marked-up UTF-8 into a flat list of pieces in one pass. Tags change the reader's stack of
 * colours and its bold flag, or add a piece themselves; each later character is looked up in the
 * fonts and takes the state of that moment. A tag that is not understood stays in the text as
 * written.
 */
#include "engine/ui/text/RichText.h"

#include "engine/ui/text/Utf8.h"

namespace pundo {
namespace {

constexpr char32_t kEmojiJoiner = 0x200D;

// Control characters, and those that only choose a form of the emoji before them.
bool IsInvisible(char32_t character) {
    // Newline and tab pass, as the reader turns them into a line break and a space.
    return (character < ' ' && character != '\n' && character != '\t') || character == 0x200B ||
           (character >= 0xFE00 && character <= 0xFE0F) || (character >= 0x1F3FB && character <= 0x1F3FF);
}

// The value that follows `key=` in a tag, quoted or not.
std::optional<std::string_view> TagValue(std::string_view tag, std::string_view key) {
    size_t start = tag.find(key);
    if (start == tag.npos) return std::nullopt;
    start = tag.find_first_not_of(' ', start + key.size());
    if (start == tag.npos || tag[start] != '=') return std::nullopt;
    const std::string_view rest = tag.substr(start + 1);
    // If the closing quote is missing, `find` gives `npos` and the value runs to the end of the
    // tag.
    if (rest.starts_with('"')) return rest.substr(1, rest.find('"', 1) - 1);
    return rest.substr(0, rest.find(' '));
}

class RichTextReader {
public:
    RichTextReader(Fonts& fonts, const RichTextOptions& options) : fonts(fonts), options(options) {}

    std::vector<TextPiece> Read(std::string_view text) {
        // Each piece uses up at least one byte, so this is always room enough.
        pieces.reserve(text.size());
        for (size_t offset = 0; offset < text.size();) {
            if (options.readTags && text[offset] == '<') {
                // Without a closing bracket, or when the tag is refused, the "<" is read below
                // like any other character, so "1 < 2" survives.
                const size_t end = text.find('>', offset);
                if (end != text.npos && ApplyTag(text.substr(offset + 1, end - offset - 1))) {
                    offset = end + 1;
                    continue;
                }
            }
            const char32_t character = ReadUtf8(text, offset);
            // Joined emoji are not composed: the first stands for them all.
            if (character == kEmojiJoiner && offset < text.size()) {
                ReadUtf8(text, offset);
            } else if (!IsInvisible(character)) {
                AddCharacter(character == '\t' ? ' ' : character);
            }
        }
        return std::move(pieces);
    }

private:
    bool ApplyTag(std::string_view tag) {
        if (tag.starts_with('#')) return PushColor(tag);
        if (tag.starts_with("color")) return PushColor(TagValue(tag, "color").value_or(""));
        if (tag.starts_with("sprite")) return AddSprite(tag);
        if (tag == "/color") {
            if (!colors.empty()) colors.pop_back();
        } else if (tag == "b" || tag == "/b") {
            // A flag and not a count: one closing tag ends bold however many opened it.
            emphasised = tag == "b";
        } else if (tag == "br") {
            AddCharacter('\n');
        } else if (tag == "lt") {
            AddCharacter('<');
        } else {
            return false;
        }
        return true;
    }

    // Returns false for an unknown colour, which leaves the tag visible in the text.
    bool PushColor(std::string_view name) {
        const std::optional<glm::vec4> color = options.findColor(name);
        if (color) colors.push_back(*color);
        return color.has_value();
    }

    // A sprite that does not exist leaves no trace.
    bool AddSprite(std::string_view tag) {
        const std::optional<std::string_view> set = TagValue(tag, "sprite");
        if (!set) return false;
        std::string name(*set);
        // The space in the key keeps it from matching the end of a longer word. A set "ui" with
        // the name "star" is looked up as "ui/star".
        if (const auto member = TagValue(tag, " name")) name.append("/").append(*member);
        if (std::optional<Symbol> symbol = options.findSprite(name)) Add(TextPiece::kSprite, std::move(*symbol));
        return true;
    }

    void AddCharacter(char32_t character) {
        if (character == '\n') {
            pieces.push_back({character});
        } else {
            Add(character, {fonts.Character(character, options.bold || emphasised)});
        }
    }

    void Add(char32_t character, Symbol symbol) {
        const bool isLetter = symbol.glyph && symbol.glyph->IsLetter();
        // Letters keep their own advance; icons, emoji, caps and sprites are scaled to the inline
        // height, with their width following from the aspect.
        const float advance = isLetter ? symbol.glyph->advance : symbol.Aspect() * kInlineSymbolSize;
        pieces.push_back(
            {character, std::move(symbol), advance, colors.empty() ? std::nullopt : std::optional(colors.back())});
    }

    Fonts& fonts;
    const RichTextOptions& options;
    std::vector<TextPiece> pieces;
    std::vector<glm::vec4> colors;
    bool emphasised = false;
};

}  // namespace

float Symbol::Aspect() const {
    if (glyph) return glyph->advance;
    // A missing texture or one without height counts as square, which avoids dividing by zero.
    return texture && texture->Size().y > 0 ? static_cast<float>(texture->Size().x) / texture->Size().y : 1;
}

std::vector<TextPiece> ReadRichText(std::string_view text, Fonts& fonts, const RichTextOptions& options) {
    return RichTextReader(fonts, options).Read(text);
}

}  // namespace pundo
