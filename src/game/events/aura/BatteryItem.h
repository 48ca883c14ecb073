#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "game/items/definitions/ItemRecords.h"

namespace pundo {

// A battery: for each device it fits, the share of that device's running time that one restores, in percent.
class BatteryItem : public Component {
public:
    static void Describe(Type<BatteryItem>& type);

    // The first entry for that device.
    std::optional<float> TryGetBatteryUse(std::string_view id) const;
    // 0 for a device it does not fit.
    float GetBatteryUse(std::string_view id) const { return TryGetBatteryUse(id).value_or(0); }

    std::vector<StringFloatContainer> listBatteryUses;
};

}  // namespace pundo
