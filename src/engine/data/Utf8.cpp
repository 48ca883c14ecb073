/*
 * Walks a text one UTF-8 sequence at a time, copying well-formed ones and putting U+FFFD in place
 * of each byte that starts none. The check for well-formedness runs the same repair and only asks
 * whether it changed anything, so it also pays for the copy.
 */
#include "engine/data/Utf8.h"

namespace pundo {

std::optional<std::string> WithWellFormedUtf8(std::string_view text) {
    const auto sequenceLength = [&](std::size_t at) -> std::size_t {
        const auto byte = [&](std::size_t index) { return static_cast<unsigned char>(text[index]); };
        const unsigned char lead = byte(at);
        if (lead < 0x80) return 1;
        // C0 and C1 could only start overlong forms, and F5 and above would pass U+10FFFF, so they
        // get length 0, as do stray continuation bytes.
        const std::size_t length = lead >= 0xC2 && lead <= 0xDF   ? 2
                                   : lead >= 0xE0 && lead <= 0xEF ? 3
                                   : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                                  : 0;
        if (length == 0 || at + length > text.size()) return 0;
        for (std::size_t next = 1; next < length; ++next) {
            if ((byte(at + next) & 0xC0) != 0x80) return 0;
        }
        // Overlong forms, surrogates and code points past U+10FFFF.
        const unsigned char second = byte(at + 1);
        if ((lead == 0xE0 && second < 0xA0) || (lead == 0xED && second > 0x9F) || (lead == 0xF0 && second < 0x90) ||
            (lead == 0xF4 && second > 0x8F)) {
            return 0;
        }
        return length;
    };
    std::string mended;
    bool changed = false;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length = sequenceLength(at);
        if (length == 0) {
            mended += "\xEF\xBF\xBD";
            changed = true;
            // Moves on by one byte only, so a valid character after a broken sequence survives: E2
            // 82 41 gives two replacements and then "A".
            ++at;
        } else {
            mended += text.substr(at, length);
            at += length;
        }
    }
    return changed ? std::optional(std::move(mended)) : std::nullopt;
}

bool IsWellFormedUtf8(std::string_view text) {
    return !WithWellFormedUtf8(text);
}

}  // namespace pundo
