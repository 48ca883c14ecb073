/*
 * Converts between UTF-8 bytes and code points. Decoding turns malformed input into '?' and
 * carries on.
 */
#include "engine/ui/text/Utf8.h"

#include <bit>

namespace pundo {

// Needs offset < text.size(). The leading one bits of the first byte give the length: E2 82 AC has
// three, keeps 2 from the lead and builds 0x20AC.
char32_t ReadUtf8(std::string_view text, size_t& offset) {
    const auto lead = static_cast<unsigned char>(text[offset++]);
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4 || offset + length - 1 > text.size()) return '?';

    char32_t character = lead & (0x7F >> length);
    for (int i = 0; i < length - 1; ++i) {
        const auto next = static_cast<unsigned char>(text[offset + i]);
        // The offset has passed just the lead byte here, so reading resumes at the byte that did
        // not belong.
        if ((next & 0xC0) != 0x80) return '?';
        character = character << 6 | (next & 0x3F);
    }
    offset += length - 1;
    return character <= 0x10FFFF ? character : '?';
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string characters;
    for (size_t offset = 0; offset < text.size();) characters += ReadUtf8(text, offset);
    return characters;
}

std::string EncodeUtf8(std::u32string_view characters) {
    std::string text;
    for (char32_t character : characters) {
        if (character < 0x80) {
            text += static_cast<char>(character);
            continue;
        }
        const int following = character < 0x800 ? 1 : character < 0x10000 ? 2 : 3;
        // The cast keeps the low byte, so the shifted 0xFF becomes the length mark: C0, E0 or F0
        // for 1, 2 or 3 following bytes.
        text += static_cast<char>(0xFF << (7 - following) | character >> (6 * following));
        for (int i = following - 1; i >= 0; --i) text += static_cast<char>(0x80 | (character >> (6 * i) & 0x3F));
    }
    return text;
}

}  // namespace pundo
