/*
 * Turns a switch state and a number into one line of text and back, reading only the first two
 * fields and ignoring later ones.
 */
#include "game/events/aura/AuraProperties.h"

#include <charconv>
#include <cmath>

#include <fmt/format.h>

namespace pundo {

std::string AuraProperties::Write(bool on, float number) {
    return fmt::format("{}|{}", on ? "True" : "False", number);
}

std::optional<AuraProperties> AuraProperties::Read(const std::string& text) {
    if (text.empty()) return std::nullopt;
    const std::size_t bar = text.find('|');
    if (bar == std::string::npos) return std::nullopt;
    const std::string_view flag = std::string_view(text).substr(0, bar);
    std::string_view rest = std::string_view(text).substr(bar + 1);
    rest = rest.substr(0, rest.find('|'));
    AuraProperties read;
    read.on = flag == "True" || flag == "true";
    float number = 0;
    const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), number);
    // The whole field has to be a finite number: "12.5" reads as 12.5, while "12.5s", "inf" and an
    // empty field give 0.
    read.number = error == std::errc() && end == rest.data() + rest.size() && std::isfinite(number) ? number : 0;
    return read;
}

}  // namespace pundo
