#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace pundo {

// The text with every byte that starts no well-formed UTF-8 sequence replaced by U+FFFD, or nothing when it has none.
std::optional<std::string> WithWellFormedUtf8(std::string_view text);
bool IsWellFormedUtf8(std::string_view text);

}  // namespace pundo
