#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace pundo {

using KeyValues = std::map<std::string, std::string, std::less<>>;

// The file form of a store. Sizes come before the texts, so any bytes may be stored and a cut file never reads. A
// checksum at the end makes a changed byte show too; files of the first form, which have none, still read.
std::string EncodeKeyValues(const KeyValues& values);
std::optional<KeyValues> DecodeKeyValues(std::string_view text);

}  // namespace pundo
