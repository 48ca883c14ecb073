#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "game/save/OfflineDataManager.h"

namespace pundo {

// The one cloud value: the global text and the text of each slot, empty for a slot never saved.
struct CloudCopy {
    static constexpr const char* cloudDataKey = "VelmarindoPundo2";
    static constexpr std::string_view MOBILE_CLOUD_DATA_SEPARATOR = "/===/";

    // Nothing unless the value has exactly four parts.
    static std::optional<CloudCopy> FromValue(std::string_view value);
    std::string ToValue() const;

    bool HasDamagedText() const;

    std::string global;
    std::array<std::string, OfflineDataManager::SAVE_DATA_SLOT_AMOUNT> slots;
};

}  // namespace pundo
