#pragma once

#include "engine/core/Event.h"
#include "game/framework/Singleton.h"
#include "game/progression/ProgressionSaveData.h"
#include "game/progression/upgrades/BusinessUpgradeContainers.h"

namespace pundo {

// The three ways in which the business grows: rooms, features with their tiers, and the cells of two floors. It sells
// them, and shows each purchase in a cutscene.
class BusinessUpgradeManager : public SceneInstance<BusinessUpgradeManager> {
public:
    using Room = BusinessUpgradeRoomContainer;
    using Feature = BusinessUpgradeFeatureContainer;

    static void Describe(Type<BusinessUpgradeManager>& type);

    // What is not configured is null, false or -1.
    const Room* GetRoom(BusinessRoomIDEnum roomID) const;
    bool IsRoomUnlocked(BusinessRoomIDEnum roomID) const;
    bool IsRoomReadyToUnlock(BusinessRoomIDEnum roomID) const;
    bool IsAllRoomsUnlocked() const;

    const Feature* GetFeature(BusinessFeatureIDEnum featureID) const;
    bool IsFeatureUnlocked(BusinessFeatureIDEnum featureID) const;
    bool IsFeatureReadyToUnlock(BusinessFeatureIDEnum featureID) const;
    bool IsAllFeaturesUnlocked() const;
    bool isFirstFeatureUnlocked() const { return IsFeatureUnlocked(BusinessFeatureIDEnum::Drink); }
    int GetFeatureCurrTier(BusinessFeatureIDEnum featureID) const;
    // For a feature that gives one of a kind for each tier, such as farm plots: none until it is bought, since an
    // unbought feature reads as tier 0 too.
    int FeatureTierCount(BusinessFeatureIDEnum featureID) const;
    // Calls back with that count now, and again whenever the feature is bought or upgraded.
    template <class Owner, class Function>
    void FollowFeatureTierCount(BusinessFeatureIDEnum featureID, const Owner& owner, Function apply) {
        apply(FeatureTierCount(featureID));
        const auto changed = [this, featureID, apply](BusinessFeatureIDEnum feature) {
            if (feature == featureID) apply(FeatureTierCount(featureID));
        };
        OnFeatureUnlocked.Add(owner, changed);
        OnFeatureUpgraded.Add(owner, changed);
    }
    float GetFeatureCurrTierValue(BusinessFeatureIDEnum featureID) const;
    bool IsFeatureMaxUpgraded(BusinessFeatureIDEnum featureID) const;

    // Cells are bought in order from 0. This is the highest open one, or -1.
    int RoomGridCurrUnlocked(RoomGridFloor floor) const;
    bool IsRoomGridMaxed(RoomGridFloor floor) const;
    bool IsRoomGridUnlocked(int grid, RoomGridFloor floor) const { return RoomGridCurrUnlocked(floor) >= grid; }
    bool IsRoomGridReadyToUnlock(int grid, RoomGridFloor floor) const { return IsRoomGridUnlocked(grid - 1, floor); }
    bool IsFloor2ReadyToUnlock() const { return true; }
    ItemPrice GetNextRoomGridPrice(RoomGridFloor floor) const;  // empty for a complete floor
    bool IsMoneyEnoughToUnlockRoomGrid(RoomGridFloor floor) const;
    Event<int>& OnRoomGridUnlocked(RoomGridFloor floor);

    // Each charges the price. That a room or feature is ready to be unlocked is for the caller to test.
    bool UnlockRoom(BusinessRoomIDEnum roomID);
    bool UnlockFeature(BusinessFeatureIDEnum featureID);
    bool UpgradeFeature(BusinessFeatureIDEnum featureID);
    bool UnlockRoomGrid(RoomGridFloor floor);

    // For the cutscenes' signals and the skip button. A cutscene finishes once, whichever comes first.
    void UnlockTimelineFinished();
    void Floor1RoomGridUnlockTimelineFinished() { FinishRoomGridTimeline(RoomGridFloor::Floor1); }
    void Floor2RoomGridUnlockTimelineFinished() { FinishRoomGridTimeline(RoomGridFloor::Floor2); }
    void RoomGridUnlockTimelineObjectDown() { OnRoomGridUnlockedTimelineSignalTriggered.Raise(); }

    std::vector<std::string> Save() const;
    std::vector<BusinessFeatureSaveData> SaveFeatures() const;
    // Only the first call counts.
    void Load(const std::vector<std::string>& unlockedRoomList);
    void LoadFeatures(const std::vector<BusinessFeatureSaveData>& unlockedList);
    void LoadRoomGridUnlocked(int floor1, int floor2);

    Event<BusinessRoomIDEnum> OnRoomUnlocked;
    Event<BusinessFeatureIDEnum> OnFeatureUnlocked;
    Event<BusinessFeatureIDEnum> OnFeatureUpgraded;
    Event<int> OnFloor1RoomGridUnlocked;  // both carry the new cell
    Event<int> OnFloor2RoomGridUnlocked;
    Event<> OnRoomGridUnlockedTimelineSignalTriggered;

    int floor1RoomGridCurrUnlocked = -1;       // index of the highest unlocked cell, -1 for none
    int floor2RoomGridCurrUnlocked = -1;       // index of the highest unlocked cell, -1 for none
    float roomGridObjectMoveDownDistance = 4;  // metres that a cell's walls sink
    float roomGridObjectMoveDownDur = 1;       // real seconds

private:
    void OnFirstFrame() override;
    const std::vector<ItemPrice>& RoomGridPriceList(RoomGridFloor floor) const;
    Ref<SceneObject> RoomGridUnlockTimeline(RoomGridFloor floor) const;
    void RefreshUnlockedRoomObjects() const;
    void RefreshUnlockedFeatureObjects() const;
    void ReportUnlock(const std::string& name) const;
    void CheckAchievementUnlockAllRoomFeatures() const;

    void StartUnlockTimeline(const Room& room);
    void StartUnlockTimeline(const Feature& feature, const BusinessFeatureUpgradeTier* tier);
    void PlayTimeline(Ref<SceneObject> timeline, Ref<SceneObject> place);
    void StartRoomGridTimeline(RoomGridFloor floor);
    void FinishRoomGridTimeline(RoomGridFloor floor);
    bool ClaimTimelineEnd();
    void ReturnFromTimeline();

    std::vector<Room> unlockableRooms;  // the first is always unlocked
    std::vector<Feature> unlockableFeatures;
    std::vector<ItemPrice> floor1RoomGridPriceList;
    std::vector<ItemPrice> floor2RoomGridPriceList;
    Ref<SceneObject> floor1RoomGridUnlockTimeline;  // in the scene, inactive until played
    Ref<SceneObject> floor2RoomGridUnlockTimeline;

    Ref<SceneObject> currActiveTimeline;
    Ref<SceneObject> teleportAfterTimeline;
    bool isTimelineDone = false;
    bool hasLoaded = false;
};

}  // namespace pundo
