/*
 * Names the fields of the staff requirement and upgrade records for the type system, and picks the
 * text shown for an unlock requirement.
 */
#include "game/staff/StaffRequirements.h"

#include "engine/data/Type.h"
#include "game/progression/rank/BusinessTierSystem.h"

namespace pundo {

void StaffUnlockReqContainer::Describe(Type<StaffUnlockReqContainer>& type) {
    type.Field("type", &StaffUnlockReqContainer::type);
    type.Field("valueNeeded", &StaffUnlockReqContainer::valueNeeded);
    type.Field("descStringId", &StaffUnlockReqContainer::descStringId).Names("text");
}

std::string StaffUnlockReqContainer::DescStringId() const {
    if (type == StaffUnlockRequirementTypeEnum::LaundryRank) {
        const auto rank = BusinessTierSystem::Existing();
        // A rank beyond the highest tier cannot be reached yet: with maxTier at 10, a needed value
        // of 11 gives "coming-soon", while 10 keeps its own text.
        if (rank && valueNeeded > static_cast<float>(rank->maxTier)) return "coming-soon";
    }
    // Other requirement types end here too, as does a rank requirement when no tier system exists
    // to compare with.
    return descStringId;
}

void StaffBasicUpgradeContainer::Describe(Type<StaffBasicUpgradeContainer>& type) {
    type.Field("statValueMultiplier", &StaffBasicUpgradeContainer::statValueMultiplier);
    type.Field("price", &StaffBasicUpgradeContainer::price);
    type.Field("descStringId", &StaffBasicUpgradeContainer::descStringId).Names("text");
}

void StaffSpecialUpgradeReqContainer::Describe(Type<StaffSpecialUpgradeReqContainer>& type) {
    type.Field("type", &StaffSpecialUpgradeReqContainer::type);
    type.Field("valueNeeded", &StaffSpecialUpgradeReqContainer::valueNeeded);
    type.Field("descStringId", &StaffSpecialUpgradeReqContainer::descStringId).Names("text");
}

}  // namespace pundo
