#include "game/save/cloud/CloudCopy.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "game/save/SaveTexts.h"

namespace pundo {

namespace {

// The separator can only occur inside a JSON string, such as a typed name, where "\/" reads back as "/".
std::string WithoutSeparator(std::string_view json) {
    return ReplaceAll(json, "===/", "===\\/");
}

}  // namespace

std::optional<CloudCopy> CloudCopy::FromValue(std::string_view value) {
    const auto parts = Split(value, MOBILE_CLOUD_DATA_SEPARATOR);
    CloudCopy copy;
    if (parts.size() != 1 + copy.slots.size()) return std::nullopt;
    copy.global = parts.front();
    std::copy(parts.begin() + 1, parts.end(), copy.slots.begin());
    return copy;
}

std::string CloudCopy::ToValue() const {
    std::vector<std::string> parts{WithoutSeparator(global)};
    for (const std::string& slot : slots) parts.push_back(WithoutSeparator(slot));
    return Join(parts, MOBILE_CLOUD_DATA_SEPARATOR);
}

bool CloudCopy::HasDamagedText() const {
    return IsDamagedSaveText(global) || std::ranges::any_of(slots, IsDamagedSaveText);
}

}  // namespace pundo
