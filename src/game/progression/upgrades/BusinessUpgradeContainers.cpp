/*
 * Describes what can be unlocked in the business, namely rooms and features with their tiers, and
 * answers whether the requirements are met. Rooms and features share a base that holds the price,
 * the rank and the rooms needed first. The rank comes from Ledger and the state of the rooms from
 * BusinessUpgradeManager, so the answers are worked out afresh on each call. A feature also
 * switches its scene objects to match its unlocked state and current tier.
 */
#include "game/progression/upgrades/BusinessUpgradeContainers.h"

#include "engine/data/Type.h"
#include "game/progression/Ledger.h"
#include "game/progression/upgrades/BusinessUpgradeManager.h"

namespace pundo {

void BusinessUnlockable::Describe(Type<BusinessUnlockable>& type) {
    using Self = BusinessUnlockable;
    type.Field("unlockPrice", &Self::unlockPrice);
    type.Field("laundryRankRequirement", &Self::laundryRankRequirement);
    type.Field("roomGridUnlockedRequired", &Self::roomGridUnlockedRequired);
    type.Field("roomGridFloorUnlockedRequired", &Self::roomGridFloorUnlockedRequired);
    type.Field("requiredRoomsUnlockedToUnlock", &Self::requiredRoomsUnlockedToUnlock);
    type.Field("reqRoomsUnlockedDescStringID", &Self::reqRoomsUnlockedDescStringID).Names("text");
    type.Field("unlockTimeline", &Self::unlockTimeline);
    type.Field("timelinePos", &Self::timelinePos);
    type.Field("afterUnlockPlayerTeleportPos", &Self::afterUnlockPlayerTeleportPos);
}

bool BusinessUnlockable::IsLevelRequirementMet() const {
    // Reaching the required rank exactly is enough.
    return Ledger::Rank() >= laundryRankRequirement;
}

bool BusinessUnlockable::IsRequiredRoomsUnlocked() const {
    const auto upgrades = BusinessUpgradeManager::Instance();
    // Both the grid cell and all listed rooms are needed. With no rooms listed, the cell alone
    // decides.
    return upgrades->IsRoomGridUnlocked(roomGridUnlockedRequired, roomGridFloorUnlockedRequired) &&
           std::ranges::all_of(requiredRoomsUnlockedToUnlock,
                               [&](BusinessRoomIDEnum room) { return upgrades->IsRoomUnlocked(room); });
}

void BusinessUpgradeRoomContainer::Describe(Type<BusinessUpgradeRoomContainer>& type) {
    using Self = BusinessUpgradeRoomContainer;
    // Brings in the shared price and requirement fields, which are therefore not listed again
    // here.
    type.Base<BusinessUnlockable>();
    type.Field("roomID", &Self::roomID).Required();
    type.Field("roomDescStringID", &Self::roomDescStringID).Names("text");
    type.Field("objectsAfterRoomUnlocked", &Self::objectsAfterRoomUnlocked);
}

void BusinessFeatureUpgradeTier::Describe(Type<BusinessFeatureUpgradeTier>& type) {
    using Self = BusinessFeatureUpgradeTier;
    type.Field("upgradePrice", &Self::upgradePrice);
    type.Field("genericValue", &Self::genericValue);
    type.Field("tierDescStringID", &Self::tierDescStringID).Names("text");
    type.Field("laundryRankRequirement", &Self::laundryRankRequirement);
    type.Field("objectsActiveOnTier", &Self::objectsActiveOnTier);
    type.Field("upgradeTimeline", &Self::upgradeTimeline);
    type.Field("timelinePos", &Self::timelinePos);
}

bool BusinessFeatureUpgradeTier::IsLevelRequirementMet() const {
    // This is the tier's own rank, separate from the one needed to unlock the feature.
    return Ledger::Rank() >= laundryRankRequirement;
}

void BusinessUpgradeFeatureContainer::Describe(Type<BusinessUpgradeFeatureContainer>& type) {
    using Self = BusinessUpgradeFeatureContainer;
    type.Base<BusinessUnlockable>();
    type.Field("featureID", &Self::featureID).Required();
    type.Field("isDefaultUnlocked", &Self::isDefaultUnlocked);
    type.Field("featureDescStringID", &Self::featureDescStringID).Names("text");
    type.Field("featureIcon", &Self::featureIcon);
    type.Field("currTier", &Self::currTier);
    type.Field("tiers", &Self::tiers);
    type.Field("objectsAfterFeatureUnlocked", &Self::objectsAfterFeatureUnlocked);
}

void BusinessUpgradeFeatureContainer::RefreshUnlockedTierObjects() const {
    // Runs for a locked feature too, passing false, so this can be called in either state.
    objectsAfterFeatureUnlocked.ActivateDeactivateObjects(isUnlocked);
    for (int tier = 0; tier < Count(tiers); ++tier) {
        const ObjectsToActivateDeactivate& objects = tiers[tier].objectsActiveOnTier;
        if (!isUnlocked) {
            // While the feature is locked, the objects of each tier are switched off, whatever
            // currTier says.
            objects.DeactivateAllObjects();
        } else if (tier <= currTier) {
            // Applies each tier reached, not just the current one. They go in rising order, so if
            // two tiers list the same object the higher one has the last word. Tiers above the
            // current one are not touched.
            objects.ActivateDeactivateObjects(true);
        }
    }
}

const BusinessFeatureUpgradeTier* BusinessUpgradeFeatureContainer::GetCurrUpgradeTier() const {
    // An index outside the list, as with a feature that has no tiers, gives null, so callers must
    // check. The pointer refers into tiers and is valid only while that list is unchanged.
    return HasIndex(tiers, currTier) ? &tiers[currTier] : nullptr;
}

const BusinessFeatureUpgradeTier* BusinessUpgradeFeatureContainer::GetNextUpgradeTier() const {
    // Null means there is nothing further to buy, or that currTier is negative. The index is not
    // checked again, so IsMaxUpgrade must be true on the last tier.
    return currTier >= 0 && !IsMaxUpgrade() ? &tiers[currTier + 1] : nullptr;
}

float BusinessUpgradeFeatureContainer::GetCurrTierGenericValue() const {
    const BusinessFeatureUpgradeTier* tier = GetCurrUpgradeTier();
    // Without a current tier the value is 0, which a caller cannot tell from a tier whose value is
    // 0.
    return tier ? tier->genericValue : 0;
}

}  // namespace pundo
