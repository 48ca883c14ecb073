#pragma once

#include <string>
#include <string_view>

namespace pundo {

// Reads the character at `offset` and steps over it. A byte that starts no valid character reads as '?'.
char32_t ReadUtf8(std::string_view text, size_t& offset);
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view characters);

}  // namespace pundo
