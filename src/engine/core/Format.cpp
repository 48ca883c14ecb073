/*
 * Converts numbers to text and back and does simple text edits. FormatFixed does the rounding, and
 * the trimmed and grouped forms only edit its result. The parsers share one template that accepts
 * a number only if it uses up the whole trimmed text. ReplaceAll is a Split followed by a Join, so
 * inserted text is not searched again.
 */
#include "engine/core/Format.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

namespace pundo {
namespace {

constexpr std::string_view kSpaces = " \t\r\n";

std::string_view TrimmedView(std::string_view text) {
    const std::size_t first = text.find_first_not_of(kSpaces);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kSpaces) - first + 1);
}

template <class Number>
std::optional<Number> Parse(std::string_view text) {
    const std::string_view trimmed = TrimmedView(text);
    const char* first = trimmed.data();
    const char* last = first + trimmed.size();
    // from_chars takes no leading plus, so one is skipped. "+-5" keeps its plus and is therefore
    // refused.
    if (trimmed.starts_with('+') && !trimmed.starts_with("+-")) ++first;
    Number value{};
    const auto [end, error] = std::from_chars(first, last, value);
    // An overflowing number sets error, and "12a" stops with end before last. Both give nullopt.
    if (error != std::errc{} || end != last || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::string ShiftLetters(std::string_view text, char from, char to) {
    std::string shifted(text);
    for (char& c : shifted) {
        // Bytes outside the 26 letters stay as they are, so UTF-8 text remains valid.
        if (c >= from && c < from + 26) c += to - from;
    }
    return shifted;
}

}  // namespace

std::string FormatNumber(float value) {
    // The test also catches negative zero, which would print as "-0".
    return value == 0 ? "0" : fmt::format("{}", value);
}

std::string FormatFixed(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    const double rounded = std::round(value * scale) / scale;
    // -0.04 with one decimal rounds to negative zero. Replacing it gives "0.0" and not "-0.0".
    return fmt::format("{:.{}f}", rounded == 0 ? 0.0 : rounded, decimals);
}

std::string FormatTrimmed(double value, int maxDecimals) {
    std::string text = FormatFixed(value, maxDecimals);
    // Without a decimal point the zeros belong to the whole number: "100" must not become "1".
    if (text.find('.') == std::string::npos) return text;
    text.erase(text.find_last_not_of('0') + 1);
    if (text.ends_with('.')) text.pop_back();
    return text;
}

std::string FormatGrouped(double value, int decimals, char groupMark, char decimalMark) {
    std::string text = FormatFixed(value, decimals);
    std::size_t wholeEnd = std::min(text.find('.'), text.size());
    if (wholeEnd < text.size()) text[wholeEnd] = decimalMark;
    // Marks go in from the right: "1234567,5" becomes "1234.567,5", then "1.234.567,5". Starting
    // after the sign keeps "-123456" from becoming "-.123.456".
    const std::size_t wholeStart = text.starts_with('-') ? 1 : 0;
    while (wholeEnd > wholeStart + 3) text.insert(wholeEnd -= 3, 1, groupMark);
    return text;
}

std::optional<int> ParseInt(std::string_view text) {
    return Parse<int>(text);
}
std::optional<float> ParseFloat(std::string_view text) {
    return Parse<float>(text);
}
std::optional<double> ParseDouble(std::string_view text) {
    return Parse<double>(text);
}

std::vector<std::string> Split(std::string_view text, std::string_view separator) {
    std::vector<std::string> parts;
    // An empty separator would match forever without shortening the text, so it gives the whole
    // text as one part.
    for (std::size_t end; !separator.empty() && (end = text.find(separator)) != std::string_view::npos;) {
        parts.emplace_back(text.substr(0, end));
        text.remove_prefix(end + separator.size());
    }
    parts.emplace_back(text);
    return parts;
}

std::string Join(const std::vector<std::string>& parts, std::string_view separator) {
    return fmt::format("{}", fmt::join(parts, separator));
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    return Join(Split(text, from), to);
}

std::string Trim(std::string_view text) {
    return std::string(TrimmedView(text));
}

std::string ToLower(std::string_view text) {
    return ShiftLetters(text, 'A', 'a');
}
std::string ToUpper(std::string_view text) {
    return ShiftLetters(text, 'a', 'A');
}

}  // namespace pundo
