#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace pundo {

using KeyValues = std::map<std::string, std::string, std::less<>>;

// The file form of a store. Sizes come before the texts, so any bytes may be stored and a cut file never reads. A
// checksum at the end makes a changed byte show too, for a file that nothing else guards, such as the plain
// preferences and the cloud's values. It makes a second form; both forms read, and one whose sum is wrong does not.
std::string EncodeKeyValues(const KeyValues& values, bool withChecksum = false);
std::optional<KeyValues> DecodeKeyValues(std::string_view text);

}  // namespace pundo
