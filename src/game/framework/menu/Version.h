#pragma once

#include <compare>
#include <optional>
#include <string_view>
#include <vector>

namespace pundo {

// A version such as 1.10.2. Versions compare number by number, a missing one being 0.
struct Version {
    // Empty unless every part is a number.
    static std::optional<Version> Parse(std::string_view text);
    // Takes the digits of each part: "1.4b" is 1.4, and a part without any is 0.
    static Version GetVersionNumbers(std::string_view text);

    std::weak_ordering operator<=>(const Version& other) const;

    std::vector<int> numbers;
};

}  // namespace pundo
