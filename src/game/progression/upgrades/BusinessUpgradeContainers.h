#pragma once

#include "engine/core/Lists.h"
#include "engine/ui/Sprite.h"
#include "game/framework/ItemPrice.h"
#include "game/framework/activation/ObjectsToActivateDeactivate.h"
#include "game/progression/BusinessFeatureIDEnum.h"
#include "game/progression/upgrades/BusinessRoomIDEnum.h"

namespace pundo {

// What rooms and features have in common: a price, what must come first, and a cutscene.
struct BusinessUnlockable {
    static void Describe(Type<BusinessUnlockable>& type);

    bool IsLevelRequirementMet() const;
    // The floor cells count too.
    bool IsRequiredRoomsUnlocked() const;
    bool IsReadyToUnlock() const { return IsLevelRequirementMet() && IsRequiredRoomsUnlocked(); }
    bool NeedsRoomsOrCells() const { return roomGridUnlockedRequired >= 0 || !requiredRoomsUnlockedToUnlock.empty(); }

    ItemPrice unlockPrice;
    int laundryRankRequirement = 0;     // a business rank
    int roomGridUnlockedRequired = -1;  // the cell that must be open; -1 is none
    RoomGridFloor roomGridFloorUnlockedRequired = RoomGridFloor::Floor1;
    std::vector<BusinessRoomIDEnum> requiredRoomsUnlockedToUnlock;
    std::string reqRoomsUnlockedDescStringID;
    Ref<SceneObject> unlockTimeline;  // a template
    Ref<SceneObject> timelinePos;
    Ref<SceneObject> afterUnlockPlayerTeleportPos;
    bool isUnlocked = false;
};

// A room that is bought once.
struct BusinessUpgradeRoomContainer : BusinessUnlockable {
    static void Describe(Type<BusinessUpgradeRoomContainer>& type);

    BusinessRoomIDEnum roomID{};
    std::string roomDescStringID;
    ObjectsToActivateDeactivate objectsAfterRoomUnlocked;
};

// One step in the growth of a feature.
struct BusinessFeatureUpgradeTier {
    static void Describe(Type<BusinessFeatureUpgradeTier>& type);

    bool IsLevelRequirementMet() const;

    ItemPrice upgradePrice;
    float genericValue = 0;  // its meaning is up to whoever reads the feature
    std::string tierDescStringID;
    int laundryRankRequirement = 0;                   // a business rank
    ObjectsToActivateDeactivate objectsActiveOnTier;  // and on every higher one
    Ref<SceneObject> upgradeTimeline;                 // in place of the feature's
    Ref<SceneObject> timelinePos;
};

// A feature that is bought once and then upgraded tier by tier.
struct BusinessUpgradeFeatureContainer : BusinessUnlockable {
    static void Describe(Type<BusinessUpgradeFeatureContainer>& type);

    void RefreshUnlockedTierObjects() const;
    bool IsMaxUpgrade() const { return currTier >= Count(tiers) - 1; }
    // Both are null when there is no such tier.
    const BusinessFeatureUpgradeTier* GetCurrUpgradeTier() const;
    const BusinessFeatureUpgradeTier* GetNextUpgradeTier() const;
    float GetCurrTierGenericValue() const;
    int GetCurrUpgradeIdx(int add1ForDisplayUI = 0) const { return currTier + add1ForDisplayUI; }

    BusinessFeatureIDEnum featureID{};
    bool isDefaultUnlocked = false;
    std::string featureDescStringID;
    Sprite featureIcon;
    int currTier = 0;  // -1 is none
    std::vector<BusinessFeatureUpgradeTier> tiers;
    ObjectsToActivateDeactivate objectsAfterFeatureUnlocked;
};

}  // namespace pundo
