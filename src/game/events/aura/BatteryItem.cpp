/*
 * Searches the list of uses in order and tells a device that is not listed, which gives no value,
 * from one listed with 0.
 */
#include "game/events/aura/BatteryItem.h"

namespace pundo {

void BatteryItem::Describe(Type<BatteryItem>& type) {
    type.Field("listBatteryUses", &BatteryItem::listBatteryUses);
}

std::optional<float> BatteryItem::TryGetBatteryUse(std::string_view id) const {
    for (const StringFloatContainer& use : listBatteryUses) {
        if (use.ID == id) return use.ValueAmount;
    }
    return std::nullopt;
}

}  // namespace pundo
