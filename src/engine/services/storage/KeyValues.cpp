#include "engine/services/storage/KeyValues.h"

#include <fmt/format.h>

#include <charconv>

namespace pundo {

namespace {

constexpr std::string_view kHeader = "key-values 1\n";
constexpr std::string_view kFooter = "end\n";

// Takes "<size>:<bytes>\n" off the front of the text.
std::optional<std::string> TakeField(std::string_view& text) {
    size_t size = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), size);
    text.remove_prefix(static_cast<size_t>(end - text.data()));
    if (error != std::errc() || text.size() < 2 || size > text.size() - 2) return std::nullopt;
    if (text.front() != ':' || text[size + 1] != '\n') return std::nullopt;

    std::string field(text.substr(1, size));
    text.remove_prefix(size + 2);
    return field;
}

}  // namespace

std::string EncodeKeyValues(const KeyValues& values) {
    std::string text(kHeader);
    for (const auto& [key, value] : values) text += fmt::format("{}:{}\n{}:{}\n", key.size(), key, value.size(), value);
    return text += kFooter;
}

std::optional<KeyValues> DecodeKeyValues(std::string_view text) {
    if (!text.starts_with(kHeader)) return std::nullopt;
    text.remove_prefix(kHeader.size());

    KeyValues values;
    while (text != kFooter) {
        auto key = TakeField(text);
        auto value = key ? TakeField(text) : std::nullopt;
        if (!value) return std::nullopt;
        values[std::move(*key)] = std::move(*value);
    }
    return values;
}

}  // namespace pundo
