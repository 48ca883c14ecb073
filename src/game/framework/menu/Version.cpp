/*
 * Turns dotted text into a list of numbers, strictly or leniently, and orders such lists. Parse
 * gives up on a bad part, while GetVersionNumbers puts a number in its place.
 */
#include "game/framework/menu/Version.h"

#include "engine/core/Format.h"
#include "engine/core/Lists.h"

namespace pundo {
namespace {

bool IsDigit(char character) {
    return character >= '0' && character <= '9';
}

}  // namespace

std::optional<Version> Version::Parse(std::string_view text) {
    Version version;
    for (const std::string& part : Split(text, ".")) {
        const std::optional<int> number = part.empty() ? 0 : ParseInt(part);
        // The digit check also turns away signs, so "1.-2" is refused even if ParseInt can read
        // the part.
        if (!number || !std::ranges::all_of(part, IsDigit)) return std::nullopt;
        version.numbers.push_back(*number);
    }
    return version;
}

Version Version::GetVersionNumbers(std::string_view text) {
    Version version;
    for (std::string& part : Split(text, ".")) {
        // Digits around a removed character join up: "2rc1" becomes 21.
        std::erase_if(part, std::not_fn(IsDigit));
        version.numbers.push_back(ParseInt(part).value_or(0));
    }
    return version;
}

// 1.10 is above 1.9 because 10 > 9 as numbers. The order is weak because 1.4 and 1.4.0 are
// equivalent yet hold different lists.
std::weak_ordering Version::operator<=>(const Version& other) const {
    const auto numberAt = [](const Version& version, int i) {
        return HasIndex(version.numbers, i) ? version.numbers[i] : 0;
    };
    for (int i = 0; i < std::max(Count(numbers), Count(other.numbers)); ++i) {
        if (const auto order = numberAt(*this, i) <=> numberAt(other, i); order != 0) return order;
    }
    return std::weak_ordering::equivalent;
}

}  // namespace pundo
