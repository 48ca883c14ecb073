/*
 * Turns a map into text and back. The text is a header that names the form, a size-prefixed field
 * for each key and value, a footer and, in the second form, a checksum line. Decoding checks the
 * sum first, then takes fields until exactly the footer remains; anything else gives nothing
 * rather than part of the map.
 */
#include "engine/services/storage/KeyValues.h"

#include <fmt/format.h>

#include <charconv>
#include <cstdint>

namespace pundo {

namespace {

constexpr std::string_view kFirstHeader = "key-values 1\n";
constexpr std::string_view kHeader = "key-values 2\n";
constexpr std::string_view kFooter = "end\n";

// 64-bit FNV-1a. Each step is reversible, so a text that differs from another in one byte never has its sum.
std::string Checksum(std::string_view text) {
    std::uint64_t sum = 14695981039346656037u;
    for (const char byte : text) sum = (sum ^ static_cast<unsigned char>(byte)) * 1099511628211u;
    return fmt::format("{:016x}", sum);
}

// The text without its checksum line, when the sum is right.
std::optional<std::string_view> Checked(std::string_view text) {
    // The search starts before the final line break, so it finds the one that ends the body. What
    // lies between the two is the sum.
    const size_t lineStart = text.rfind('\n', text.size() < 2 ? 0 : text.size() - 2);
    if (lineStart == text.npos || !text.ends_with('\n')) return std::nullopt;
    const std::string_view body = text.substr(0, lineStart + 1);
    const std::string_view sum = text.substr(lineStart + 1, text.size() - lineStart - 2);
    if (sum != Checksum(body)) return std::nullopt;
    return body;
}

// Takes "<size>:<bytes>\n" off the front of the text.
std::optional<std::string> TakeField(std::string_view& text) {
    size_t size = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), size);
    text.remove_prefix(static_cast<size_t>(end - text.data()));
    // Comparing with text.size() - 2 avoids adding to a size read from the file, which could
    // overflow. The length test comes first so that the subtraction cannot wrap.
    if (error != std::errc() || text.size() < 2 || size > text.size() - 2) return std::nullopt;
    if (text.front() != ':' || text[size + 1] != '\n') return std::nullopt;

    // For "3:abc\n" the text is now ":abc\n": the field starts at 1 and the line break is at 4.
    std::string field(text.substr(1, size));
    text.remove_prefix(size + 2);
    return field;
}

}  // namespace

std::string EncodeKeyValues(const KeyValues& values, bool withChecksum) {
    std::string text(withChecksum ? kHeader : kFirstHeader);
    // Sizes count bytes. Key "a" with value "bc" gives "1:a\n2:bc\n".
    for (const auto& [key, value] : values) text += fmt::format("{}:{}\n{}:{}\n", key.size(), key, value.size(), value);
    text += kFooter;
    // The sum covers the header and footer as well as the fields.
    return withChecksum ? text += Checksum(text) + "\n" : text;
}

std::optional<KeyValues> DecodeKeyValues(std::string_view text) {
    if (text.starts_with(kHeader)) {
        const auto body = Checked(text);
        if (!body) return std::nullopt;
        text = body->substr(kHeader.size());
    } else if (text.starts_with(kFirstHeader)) {
        text.remove_prefix(kFirstHeader.size());
    } else {
        return std::nullopt;
    }

    KeyValues values;
    // A cut text never equals the footer, so TakeField fails on what is left and the loop ends.
    while (text != kFooter) {
        auto key = TakeField(text);
        auto value = key ? TakeField(text) : std::nullopt;
        if (!value) return std::nullopt;
        values[std::move(*key)] = std::move(*value);
    }
    return values;
}

}  // namespace pundo
