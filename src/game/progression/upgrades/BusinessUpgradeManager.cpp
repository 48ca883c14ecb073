/*
 * Sells rooms, features, feature tiers and floor cells, and keeps the record of what is owned. A
 * purchase finds its entry, takes the payment, changes the state, raises the event and then starts
 * the cutscene; listeners read the state back through the getters, so it has to change before the
 * event. Progress lives in the configured lists themselves (isUnlocked, currTier) and in one
 * counter per floor. The section at the end copies that progress from the saved game and back into
 * it.
 */
#include "game/progression/upgrades/BusinessUpgradeManager.h"

#include "engine/core/EnumNames.h"
#include "engine/data/Type.h"
#include "game/framework/GameManager.h"
#include "game/framework/diagnostics/AnalyticsServiceManager.h"
#include "game/progression/Ledger.h"
#include "game/progression/ProgressionSaveData.h"
#include "game/progression/Purchases.h"
#include "game/save/OfflineDataManager.h"
#include "game/save/SavedSection.h"

namespace pundo {

void BusinessUpgradeManager::Describe(Type<BusinessUpgradeManager>& type) {
    using Self = BusinessUpgradeManager;
    type.Field("unlockableRooms", &Self::unlockableRooms);
    type.Field("unlockableFeatures", &Self::unlockableFeatures);
    type.Field("floor1RoomGridPriceList", &Self::floor1RoomGridPriceList);
    type.Field("floor2RoomGridPriceList", &Self::floor2RoomGridPriceList);
    type.Field("floor1RoomGridUnlockTimeline", &Self::floor1RoomGridUnlockTimeline);
    type.Field("floor2RoomGridUnlockTimeline", &Self::floor2RoomGridUnlockTimeline);
    type.Field("roomGridObjectMoveDownDistance", &Self::roomGridObjectMoveDownDistance);
    type.Field("roomGridObjectMoveDownDur", &Self::roomGridObjectMoveDownDur);
}

void BusinessUpgradeManager::OnFirstFrame() {
    // A saved game that already holds everything gets its achievements here, without a new
    // purchase.
    GameManager::WaitUntilInitialize({this, &BusinessUpgradeManager::CheckAchievementUnlockAllRoomFeatures});
}

const BusinessUpgradeManager::Room* BusinessUpgradeManager::GetRoom(BusinessRoomIDEnum roomID) const {
    return FindBy(unlockableRooms, &Room::roomID, roomID);
}

bool BusinessUpgradeManager::IsRoomUnlocked(BusinessRoomIDEnum roomID) const {
    const Room* room = GetRoom(roomID);
    return room && room->isUnlocked;
}

bool BusinessUpgradeManager::IsRoomReadyToUnlock(BusinessRoomIDEnum roomID) const {
    const Room* room = GetRoom(roomID);
    return room && room->IsReadyToUnlock();
}

bool BusinessUpgradeManager::IsAllRoomsUnlocked() const {
    // An empty list counts as all unlocked.
    return std::ranges::all_of(unlockableRooms, &Room::isUnlocked);
}

const BusinessUpgradeManager::Feature* BusinessUpgradeManager::GetFeature(BusinessFeatureIDEnum featureID) const {
    return FindBy(unlockableFeatures, &Feature::featureID, featureID);
}

bool BusinessUpgradeManager::IsFeatureUnlocked(BusinessFeatureIDEnum featureID) const {
    const Feature* feature = GetFeature(featureID);
    return feature && feature->isUnlocked;
}

bool BusinessUpgradeManager::IsFeatureReadyToUnlock(BusinessFeatureIDEnum featureID) const {
    const Feature* feature = GetFeature(featureID);
    return feature && feature->IsReadyToUnlock();
}

bool BusinessUpgradeManager::IsAllFeaturesUnlocked() const {
    return std::ranges::all_of(unlockableFeatures, &Feature::isUnlocked);
}

int BusinessUpgradeManager::GetFeatureCurrTier(BusinessFeatureIDEnum featureID) const {
    const Feature* feature = GetFeature(featureID);
    // An unbought feature normally reads as 0 here, so this alone can't tell whether it is owned.
    return feature ? feature->currTier : -1;
}

int BusinessUpgradeManager::FeatureTierCount(BusinessFeatureIDEnum featureID) const {
    // Turns a zero-based tier into a count: a bought feature on tier 2 gives 3, and one on tier -1
    // gives 0.
    return IsFeatureUnlocked(featureID) ? GetFeatureCurrTier(featureID) + 1 : 0;
}

float BusinessUpgradeManager::GetFeatureCurrTierValue(BusinessFeatureIDEnum featureID) const {
    const Feature* feature = GetFeature(featureID);
    return feature ? feature->GetCurrTierGenericValue() : -1;
}

bool BusinessUpgradeManager::IsFeatureMaxUpgraded(BusinessFeatureIDEnum featureID) const {
    const Feature* feature = GetFeature(featureID);
    return feature && feature->IsMaxUpgrade();
}

int BusinessUpgradeManager::RoomGridCurrUnlocked(RoomGridFloor floor) const {
    return floor == RoomGridFloor::Floor1 ? floor1RoomGridCurrUnlocked : floor2RoomGridCurrUnlocked;
}

const std::vector<ItemPrice>& BusinessUpgradeManager::RoomGridPriceList(RoomGridFloor floor) const {
    return floor == RoomGridFloor::Floor1 ? floor1RoomGridPriceList : floor2RoomGridPriceList;
}

Event<int>& BusinessUpgradeManager::OnRoomGridUnlocked(RoomGridFloor floor) {
    return floor == RoomGridFloor::Floor1 ? OnFloor1RoomGridUnlocked : OnFloor2RoomGridUnlocked;
}

bool BusinessUpgradeManager::IsRoomGridMaxed(RoomGridFloor floor) const {
    // The counter is an index, so a floor with 4 prices is complete at 3. A floor without prices
    // is complete from the start, since -1 >= -1.
    return RoomGridCurrUnlocked(floor) >= Count(RoomGridPriceList(floor)) - 1;
}

ItemPrice BusinessUpgradeManager::GetNextRoomGridPrice(RoomGridFloor floor) const {
    // The test for a complete floor keeps the index within the list. With no cell open, -1 + 1
    // picks the price of cell 0.
    return IsRoomGridMaxed(floor) ? ItemPrice{} : RoomGridPriceList(floor).at(RoomGridCurrUnlocked(floor) + 1);
}

bool BusinessUpgradeManager::IsMoneyEnoughToUnlockRoomGrid(RoomGridFloor floor) const {
    // A complete floor has to be ruled out first, as its next price is an empty one that says
    // nothing about a sale.
    return !IsRoomGridMaxed(floor) && Purchases::CanAfford(GetNextRoomGridPrice(floor));
}

bool BusinessUpgradeManager::UnlockRoom(BusinessRoomIDEnum roomID) {
    Room* room = FindBy(unlockableRooms, &Room::roomID, roomID);
    // Payment comes last in the condition, so an unknown room is never charged. Nothing after this
    // line can refuse the purchase.
    if (!room || !Purchases::Pay(room->unlockPrice)) return false;
    // Must precede the event: BusinessUpgradeObjectActivator, for one, answers it by asking
    // IsRoomUnlocked.
    room->isUnlocked = true;
    OnRoomUnlocked.Raise(roomID);
    RefreshUnlockedRoomObjects();
    StartUnlockTimeline(*room);
    ReportUnlock(EnumName(roomID));
    return true;
}

bool BusinessUpgradeManager::UnlockFeature(BusinessFeatureIDEnum featureID) {
    Feature* feature = FindBy(unlockableFeatures, &Feature::featureID, featureID);
    if (!feature || !Purchases::Pay(feature->unlockPrice)) return false;
    feature->isUnlocked = true;
    OnFeatureUnlocked.Raise(featureID);
    RefreshUnlockedFeatureObjects();
    // The null tier selects the feature's own cutscene, even if its current tier has one.
    StartUnlockTimeline(*feature, nullptr);
    ReportUnlock(EnumName(featureID));
    return true;
}

bool BusinessUpgradeManager::UpgradeFeature(BusinessFeatureIDEnum featureID) {
    Feature* feature = FindBy(unlockableFeatures, &Feature::featureID, featureID);
    const BusinessFeatureUpgradeTier* next = feature ? feature->GetNextUpgradeTier() : nullptr;
    // Unlike the two unlocks above, an upgrade tests the rank itself, and does so before any money
    // is taken.
    if (!next || !next->IsLevelRequirementMet() || !Purchases::Pay(next->upgradePrice)) return false;
    ++feature->currTier;
    OnFeatureUpgraded.Raise(featureID);
    RefreshUnlockedFeatureObjects();
    // Here next is the tier just reached, since it was fetched before the increment. Asking for
    // the next tier again would give the one after it.
    StartUnlockTimeline(*feature, next);
    Purchases::Conclude();

    const auto tier = static_cast<float>(feature->currTier);
    // Just these two features feed a rank challenge. The amount is the new zero-based tier, so the
    // first upgrade from tier 0 reports 1.
    if (featureID == BusinessFeatureIDEnum::PotKaldu) {
        Ledger::AddRankChallenge(BusinessTierObjTypeEnum::UpgradePotKaldu, tier);
    } else if (featureID == BusinessFeatureIDEnum::GerobakPundo) {
        Ledger::AddRankChallenge(BusinessTierObjTypeEnum::UpgradeGerobakPundo, tier);
    }
    return true;
}

bool BusinessUpgradeManager::UnlockRoomGrid(RoomGridFloor floor) {
    if (!IsMoneyEnoughToUnlockRoomGrid(floor)) return false;
    const bool isFloor1 = floor == RoomGridFloor::Floor1;
    // The price must be read before the counter moves, because GetNextRoomGridPrice looks one cell
    // past it.
    if (!GameManager::Instance()->ReduceCurrency(GetNextRoomGridPrice(floor), isFloor1, !isFloor1)) return false;
    // The conditional yields the counter itself, not a copy, so the increment is stored. The first
    // purchase goes from -1 to cell 0, and the listeners receive that 0.
    const int cell = ++(isFloor1 ? floor1RoomGridCurrUnlocked : floor2RoomGridCurrUnlocked);
    OnRoomGridUnlocked(floor).Raise(cell);
    AnalyticsServiceManager::Instance()->SendBlueprintRoomGridUnlockedEvent(isFloor1 ? 1 : 2, cell);
    Purchases::Conclude();
    StartRoomGridTimeline(floor);
    return true;
}

void BusinessUpgradeManager::RefreshUnlockedRoomObjects() const {
    // Locked rooms are passed too, with false, so one call sets the scene right both after a load
    // and after a purchase.
    for (const Room& room : unlockableRooms) room.objectsAfterRoomUnlocked.ActivateDeactivateObjects(room.isUnlocked);
}

void BusinessUpgradeManager::RefreshUnlockedFeatureObjects() const {
    for (const Feature& feature : unlockableFeatures) feature.RefreshUnlockedTierObjects();
}

void BusinessUpgradeManager::ReportUnlock(const std::string& name) const {
    AnalyticsServiceManager::Instance()->SendBlueprintUnlockedEvent(name);
    Purchases::Conclude();
    CheckAchievementUnlockAllRoomFeatures();
}

void BusinessUpgradeManager::CheckAchievementUnlockAllRoomFeatures() const {
    // The rooms gate both achievements: owning every feature earns nothing while one room is
    // locked. Complete floors matter for the room achievement alone.
    if (!IsAllRoomsUnlocked()) return;
    if (IsRoomGridMaxed(RoomGridFloor::Floor1) && IsRoomGridMaxed(RoomGridFloor::Floor2)) {
        Ledger::AddAchievement(AchievementGroup::UnlockAllRooms);
    }
    if (IsAllFeaturesUnlocked()) Ledger::AddAchievement(AchievementGroup::UnlockAllFeatures);
}

std::vector<std::string> BusinessUpgradeManager::Save() const {
    std::vector<std::string> names;
    for (const Room& room : unlockableRooms) {
        // Rooms are saved by enumerator name and features by number. Renaming a room's enumerator
        // or renumbering a feature's would therefore cut it off from existing saved games.
        if (room.isUnlocked) names.push_back(EnumName(room.roomID));
    }
    return names;
}

std::vector<BusinessFeatureSaveData> BusinessUpgradeManager::SaveFeatures() const {
    std::vector<BusinessFeatureSaveData> rows;
    for (const Feature& feature : unlockableFeatures) {
        if (feature.isUnlocked) rows.push_back({static_cast<int>(feature.featureID), feature.currTier});
    }
    return rows;
}

void BusinessUpgradeManager::Load(const std::vector<std::string>& unlockedRoomList) {
    // Tests and sets the flag in one step. A later call leaves the rooms alone, including those
    // bought since the first.
    if (std::exchange(hasLoaded, true)) return;
    for (Room& room : unlockableRooms) {
        if (Contains(unlockedRoomList, EnumName(room.roomID))) room.isUnlocked = true;
    }
    // The first room is open even in a new game. It is chosen by position, so reordering the
    // configured list changes which room is free.
    if (!unlockableRooms.empty()) unlockableRooms.front().isUnlocked = true;
    RefreshUnlockedRoomObjects();
}

void BusinessUpgradeManager::LoadFeatures(const std::vector<BusinessFeatureSaveData>& unlockedList) {
    for (Feature& feature : unlockableFeatures) {
        const BusinessFeatureSaveData* row =
            FindBy(unlockedList, &BusinessFeatureSaveData::featureIdEnum, static_cast<int>(feature.featureID));
        // A saved row is itself the proof of purchase, as SaveFeatures writes none for a locked
        // feature. The tier below is clamped from -1 up, so a feature without tiers ends at -1,
        // the value for none.
        feature.isUnlocked = feature.isDefaultUnlocked || row;
        // A tier that the list no longer has becomes its last.
        if (row) feature.currTier = std::clamp(row->currTier, -1, Count(feature.tiers) - 1);
    }
    RefreshUnlockedFeatureObjects();
}

void BusinessUpgradeManager::LoadRoomGridUnlocked(int floor1, int floor2) {
    // Values below -1 are raised to it, while the top stays open: if 6 is loaded for a floor with
    // 4 prices, IsRoomGridMaxed still sees it as complete because it compares with >=.
    floor1RoomGridCurrUnlocked = std::max(floor1, -1);
    floor2RoomGridCurrUnlocked = std::max(floor2, -1);
}

namespace {

// Its part of the saved game (save/SavedSection.h).
[[maybe_unused]] const bool savedSection = SavedSections::Add({
    .place = "business-upgrades",
    .load =
        [](OfflineDataManager& save) {
            // A scene may have no manager. ProgressActivators then reads the saved lists directly.
            if (const auto upgrades = BusinessUpgradeManager::Existing()) {
                upgrades->LoadFeatures(save.Part<ProgressionSaved>().businessFeatureUnlockedList);
                upgrades->Load(save.businessUpgradeUnlockedList);
                upgrades->LoadRoomGridUnlocked(save.floor1RoomGridUnlocked, save.floor2RoomGridUnlocked);
            }
        },
    .gather =
        [](OfflineDataManager& save) {
            // Without a manager the saved values stay as they are, so saving from such a scene
            // doesn't erase the upgrades.
            if (auto upgrades = BusinessUpgradeManager::Existing()) {
                save.businessUpgradeUnlockedList = upgrades->Save();
                save.Part<ProgressionSaved>().businessFeatureUnlockedList = upgrades->SaveFeatures();
                save.floor1RoomGridUnlocked = upgrades->floor1RoomGridCurrUnlocked;
                save.floor2RoomGridUnlocked = upgrades->floor2RoomGridCurrUnlocked;
            }
        },
});

}  // namespace

}  // namespace pundo
