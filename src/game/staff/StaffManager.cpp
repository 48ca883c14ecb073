/*
 * Keeps the list of staff entries and carries hiring, locking, upgrades, shifts, skins and saved
 * records to the members behind them. Each entry's isUnlocked flag decides whether a member counts
 * as hired, and the shift calls, the lookups for unlocked staff and the saved records all read it.
 * Loading first copies the records into the entries and members, then lets every member act on the
 * result. Hiring and upgrading end in a check of the matching achievement, which is also made once
 * the game manager is ready.
 */
#include "game/staff/StaffManager.h"

#include "game/staff/kinds/PengamenStaff.h"

#include "engine/core/Lists.h"
#include "engine/data/Type.h"
#include "game/customers/presentation/NPCSkinManager.h"
#include "game/framework/GameManager.h"
#include "game/framework/audio/AudioManager.h"
#include "game/progression/Ledger.h"
#include "game/quests/core/QuestManager.h"
#include "game/save/OfflineDataManager.h"
#include "game/save/SavedSection.h"
#include "game/staff/StaffSaveData.h"

namespace pundo {

bool IsAnyStaffHired() {
    const auto staff = StaffManager::Existing();
    return staff && staff->IsAnyStaffUnlocked();
}

namespace {

// Null without a manager or while the musician is locked, which lets both callers below fall back
// to 0.
Ref<PengamenStaff> Musician() {
    const auto staff = StaffManager::Existing();
    return staff ? staff->GetUnlockedStaff<PengamenStaff>(StaffTypeEnum::Pengamen) : nullptr;
}

}  // namespace

float MusicianPatience() {
    const auto musician = Musician();
    return musician ? musician->GetPatienceIncrease() : 0;
}

float MusicianRating() {
    const auto musician = Musician();
    return musician ? musician->GetRatingIncrease() : 0;
}

void StaffManager::StaffContainer::Describe(Type<StaffContainer>& type) {
    type.Field("staffID", &StaffContainer::staffID).Required();
    type.Field("staffType", &StaffContainer::staffType);
    type.Field("staffNPC", &StaffContainer::staffNPC).Required();
    type.Field("isUnlocked", &StaffContainer::isUnlocked);
    type.Field("questIDToUnlock", &StaffContainer::questIDToUnlock);
    type.Field("showInUi", &StaffContainer::showInUi);
}

void StaffManager::Describe(Type<StaffManager>& type) {
    type.Field("staffList", &StaffManager::staffList);
    type.Field("OnStaffUnlocked", &StaffManager::OnStaffUnlocked);
}

void StaffManager::OnFirstFrame() {
    // Both achievements are checked here too, so a staff that is already complete when the scene
    // starts counts without a further hire or upgrade.
    GameManager::WaitUntilInitialize({this, [this] {
                                          CheckAchievementUnlockAllStaff();
                                          CheckAchievementUpgradeAllStaff();
                                          AllWardrobeSkinChanged();
                                      }});
}

std::vector<StaffSaveData> StaffManager::SaveStaff() const {
    std::vector<StaffSaveData> records;
    for (const StaffContainer& entry : staffList) {
        const BusinessStaffBaseClass& member = *entry.staffNPC;
        // The remaining duration loses its fraction on the way into the record: 12.9 is saved as
        // 12 and comes back as 12.
        records.push_back({.staffID = entry.staffID,
                           .isUnlocked = entry.isUnlocked,
                           .remainingDur = static_cast<int>(member.staffRemainingDur),
                           .isUpgraded = member.isUpgraded,
                           .basicUpgradeLvl = member.currBasicUpgradeLvl,
                           .isAutoPay = member.isAutoPay});
    }
    return records;
}

// A saved level is brought into the member's table, since every kind reads its level record unchecked.
void StaffManager::LoadStaff(const std::vector<StaffSaveData>& saveData) {
    for (const StaffSaveData& record : saveData) {
        StaffContainer* entry = Find(record.staffID);
        // A record whose id is not in the list is dropped. An entry without a record keeps the
        // values it already has.
        if (!entry) continue;
        entry->isUnlocked = record.isUnlocked;
        BusinessStaffBaseClass& member = *entry->staffNPC;
        member.staffRemainingDur = static_cast<float>(record.remainingDur);
        member.isUpgraded = record.isUpgraded;
        member.LoadBasicUpgradeLvl(record.basicUpgradeLvl);
        member.isAutoPay = record.isAutoPay;
    }
    // A second pass over the entries, not the records, so that a member with no saved record is
    // also told whether it is hired.
    for (StaffContainer& entry : staffList) {
        entry.staffNPC->LoadStaff(entry.isUnlocked);
        if (entry.isUnlocked || entry.questIDToUnlock.empty()) continue;
        const auto quests = QuestManager::Existing();
        // The claimed quest stands in for the unlock requirements, hence the bypass. UnlockStaff
        // sets the flag itself, so the entry must still be locked at this point.
        if (quests && quests->IsCompletedQuestClaimed(entry.questIDToUnlock)) UnlockStaff(entry.staffID, true, true);
    }
}

void StaffManager::UnlockStaff(const std::string& staffID, bool resetStaffDuration, bool bypassUnlockReqCheck) {
    StaffContainer* entry = Find(staffID);
    // A repeated call for a hired member ends here, so it is not charged twice and the event is
    // not raised again.
    if (!entry || entry->isUnlocked) return;
    if (!bypassUnlockReqCheck && !entry->staffNPC->IsAllUnlockRequirementFulfilled()) return;
    entry->staffNPC->UnlockStaff(resetStaffDuration);
    // Set before the save and the achievement check, since SaveStaff and IsAllStaffUnlocked both
    // read this flag.
    entry->isUnlocked = true;
    GameManager::Instance()->ReduceCurrency(MoneyType::Lp, entry->staffNPC->unlockPrice, false, false);
    if (!bypassUnlockReqCheck) AudioManager::Instance()->PlaySFX("Buy");
    OfflineDataManager::Instance()->SaveAllData();
    CheckAchievementUnlockAllStaff();
    // Raised last, so that listeners asking the manager already find the member hired.
    OnStaffUnlocked.Raise(staffID);
}

void StaffManager::LockStaff(const std::string& staffID) {
    StaffContainer* entry = Find(staffID);
    if (!entry || !entry->isUnlocked) return;
    // Only the scene object and the flag change: the member's level and remaining duration stay as
    // they are, nothing is paid back and OnStaffUnlocked is not raised.
    entry->staffNPC->Object()->SetActive(false);
    entry->isUnlocked = false;
    OfflineDataManager::Instance()->SaveAllData();
}

void StaffManager::BasicUpgradeStaff(Ref<BusinessStaffBaseClass> staff) {
    // The overload that takes an id passes on whatever GetStaff found, so an unknown id arrives
    // here as null.
    if (!staff) return;
    staff->BuyUpgrade();
    // Must follow the purchase, because the check reads the members' present upgrade state.
    CheckAchievementUpgradeAllStaff();
}

void StaffManager::SpeicalUpgradeStaff(Ref<BusinessStaffBaseClass> staff) {
    if (!staff) return;
    staff->BuySpecialUpgrade();
    CheckAchievementUpgradeAllStaff();
}

StaffManager::StaffContainer* StaffManager::Find(const std::string& staffID) {
    // The result points into staffList, so it must not be kept across a change to the list's size
    // or order.
    return FindBy(staffList, &StaffContainer::staffID, staffID);
}

Ref<BusinessStaffBaseClass> StaffManager::GetStaff(const std::string& staffID) const {
    const StaffContainer* entry = GetStaffContainer(staffID);
    return entry ? entry->staffNPC : nullptr;
}

const StaffManager::StaffContainer* StaffManager::GetStaffContainer(const std::string& staffID) const {
    return FindBy(staffList, &StaffContainer::staffID, staffID);
}

bool StaffManager::IsStaffUnlocked(const std::string& staffID) const {
    const StaffContainer* entry = GetStaffContainer(staffID);
    return entry && entry->isUnlocked;
}

bool StaffManager::IsStaffUnlocked(StaffTypeEnum staffType) const {
    // One entry answers for its whole kind. Where several share a kind, use GetUnlockedStaffList
    // to find every hired one.
    const StaffContainer* entry = FindBy(staffList, &StaffContainer::staffType, staffType);
    return entry && entry->isUnlocked;
}

bool StaffManager::IsStaffUnlocked(Ref<BusinessStaffBaseClass> staff) const {
    const StaffContainer* entry = FindIf(staffList, [&](const StaffContainer& each) { return each.staffNPC == staff; });
    return entry && entry->isUnlocked;
}

bool StaffManager::IsAnyStaffUnlocked() const {
    return std::ranges::any_of(staffList, &StaffContainer::isUnlocked);
}

bool StaffManager::IsAllStaffUnlocked() const {
    // An empty list counts as all unlocked, while IsAnyStaffUnlocked answers false for it.
    return std::ranges::all_of(staffList, &StaffContainer::isUnlocked);
}

bool StaffManager::IsAllStaffUpgraded() const {
    return std::ranges::all_of(staffList, [](const StaffContainer& entry) {
        // Both conditions are needed, and locked members are counted too, so a single member not
        // yet hired and upgraded keeps the answer false.
        return entry.staffNPC->isUpgraded && entry.staffNPC->IsMaxUpgraded();
    });
}

bool StaffManager::IsStaffShowInUI(const std::string& staffID) const {
    const StaffContainer* entry = GetStaffContainer(staffID);
    return entry && entry->showInUi;
}

bool StaffManager::IsStaffShowInUI(StaffTypeEnum staffType) const {
    const StaffContainer* entry = FindBy(staffList, &StaffContainer::staffType, staffType);
    return entry && entry->showInUi;
}

void StaffManager::EndShiftAllStaff() {
    for (const StaffContainer& entry : staffList) {
        // Locked members are left out here and in StartShiftAllStaff, so a shift never reaches
        // someone who is not hired.
        if (entry.isUnlocked) entry.staffNPC->EndShift();
    }
}

void StaffManager::StartShiftAllStaff() {
    for (const StaffContainer& entry : staffList) {
        if (entry.isUnlocked) entry.staffNPC->StartShift();
    }
}

void StaffManager::CheckAchievementUnlockAllStaff() const {
    if (IsAllStaffUnlocked()) Ledger::AddAchievement(AchievementGroup::UnlockAllStaff);
}

void StaffManager::CheckAchievementUpgradeAllStaff() const {
    if (IsAllStaffUpgraded()) Ledger::AddAchievement(AchievementGroup::UpgradeAllStaff);
}

void StaffManager::AllWardrobeSkinChanged() {
    // The skin manager becomes ready on its own terms, so the wait for the game manager in
    // OnFirstFrame does not cover it.
    NPCSkinManager::WaitUntilInitialize(
        {this, [this] {
             for (const StaffContainer& entry : staffList) {
                 WardrobeSkinChanged(static_cast<int>(NPCSkinManager::GetConvertedSkinModelType(entry.staffType)),
                                     entry.staffType);
             }
         }});
}

void StaffManager::WardrobeSkinChanged(int skinModelType, StaffTypeEnum staffType) {
    // The lookup ignores isUnlocked, so a locked member is dressed as well and already wears the
    // right skins when hired.
    const Ref<BusinessStaffBaseClass> member = GetStaff<BusinessStaffBaseClass>(staffType);
    const auto skins = NPCSkinManager::Existing();
    EquippedSkinsData* worn =
        skins ? skins->GetEquippedSkinData(static_cast<SkinModelTypeEnum>(skinModelType)) : nullptr;
    // Without a skin manager, equipped skin data or a member of this kind, the call changes
    // nothing.
    if (member && worn)
        member->WardrobeSkinChanged(skinModelType, worn->EquippedSkinColorID(), worn->GetListEquippedSkinID());
}

namespace {

// Its part of the saved game (save/SavedSection.h).
[[maybe_unused]] const bool savedSection = SavedSections::Add({
    .place = "staff",
    .load =
        [](OfflineDataManager& save) {
            // The records are read only if a manager exists at this moment; otherwise they simply
            // stay in the save.
            if (const auto staff = StaffManager::Existing()) staff->LoadStaff(save.Part<StaffSaved>().staffDataList);
        },
    .gather =
        [](OfflineDataManager& save) {
            // In a scene without a manager the part is left untouched, so saving there does not
            // wipe the staff records loaded earlier.
            if (auto staff = StaffManager::Existing()) save.Part<StaffSaved>().staffDataList = staff->SaveStaff();
        },
});

}  // namespace

}  // namespace pundo
