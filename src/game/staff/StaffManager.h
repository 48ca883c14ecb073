#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "game/framework/Singleton.h"
#include "game/staff/BusinessStaffBaseClass.h"
#include "game/staff/StaffSaveData.h"
#include "game/staff/StaffTypeEnum.h"

namespace pundo {

// The scene's staff, in the order of the staff app: hires them, saves and loads them, runs their shifts and upgrades,
// and finds them for the kitchen, the customers, the racks, the deliveries, the rewards and the wardrobe.
class StaffManager : public SceneInstance<StaffManager> {
public:
    struct StaffContainer {
        static void Describe(Type<StaffContainer>& type);

        std::string staffID;
        StaffTypeEnum staffType = StaffTypeEnum::Cashier;
        Ref<BusinessStaffBaseClass> staffNPC;
        bool isUnlocked = false;
        std::string questIDToUnlock;  // its claimed completion hires the member at load
        bool showInUi = true;
    };

    static void Describe(Type<StaffManager>& type);

    std::vector<StaffSaveData> SaveStaff() const;
    void LoadStaff(const std::vector<StaffSaveData>& saveData);
    void UnlockStaff(const std::string& staffID, bool resetStaffDuration, bool bypassUnlockReqCheck);
    void LockStaff(const std::string& staffID);

    void BasicUpgradeStaff(Ref<BusinessStaffBaseClass> staff);
    void BasicUpgradeStaff(const std::string& staffID) { BasicUpgradeStaff(GetStaff(staffID)); }
    void SpeicalUpgradeStaff(Ref<BusinessStaffBaseClass> staff);
    void SpecialUpgradeStaff(const std::string& staffID) { SpeicalUpgradeStaff(GetStaff(staffID)); }

    Ref<BusinessStaffBaseClass> GetStaff(const std::string& staffID) const;
    const StaffContainer* GetStaffContainer(const std::string& staffID) const;

    // Entries whose member is not a T are passed over before their kind or id is compared.
    template <class T>
    Ref<T> GetStaff(StaffTypeEnum staffType) const {
        const StaffContainer* entry = First<T>([&](const StaffContainer& each) { return each.staffType == staffType; });
        return entry ? entry->staffNPC.template As<T>() : nullptr;
    }
    template <class T>
    Ref<T> GetStaff(const std::string& staffID) const {
        const StaffContainer* entry = First<T>([&](const StaffContainer& each) { return each.staffID == staffID; });
        return entry ? entry->staffNPC.template As<T>() : nullptr;
    }
    template <class T>
    std::vector<Ref<T>> GetStaffList(StaffTypeEnum staffType) const {
        return Members<T>(staffType, false);
    }
    // None while the first entry of that kind is locked, even if a later one is hired.
    template <class T>
    Ref<T> GetUnlockedStaff(StaffTypeEnum staffType) const {
        const StaffContainer* entry = First<T>([&](const StaffContainer& each) { return each.staffType == staffType; });
        return entry && entry->isUnlocked ? entry->staffNPC.template As<T>() : nullptr;
    }
    template <class T>
    Ref<T> GetUnlockedStaff(const std::string& staffID) const {
        const StaffContainer* entry = First<T>([&](const StaffContainer& each) { return each.staffID == staffID; });
        return entry && entry->isUnlocked ? entry->staffNPC.template As<T>() : nullptr;
    }
    template <class T>
    std::vector<Ref<T>> GetUnlockedStaffList(StaffTypeEnum staffType) const {
        return Members<T>(staffType, true);
    }

    bool IsStaffUnlocked(const std::string& staffID) const;
    bool IsStaffUnlocked(StaffTypeEnum staffType) const;
    bool IsStaffUnlocked(Ref<BusinessStaffBaseClass> staff) const;
    bool IsAnyStaffUnlocked() const;
    bool IsAllStaffUnlocked() const;
    bool IsAllStaffUpgraded() const;
    bool IsStaffShowInUI(const std::string& staffID) const;
    bool IsStaffShowInUI(StaffTypeEnum staffType) const;

    void EndShiftAllStaff();
    void StartShiftAllStaff();

    void CheckAchievementUnlockAllStaff() const;
    void CheckAchievementUpgradeAllStaff() const;
    void AllWardrobeSkinChanged();
    void WardrobeSkinChanged(int skinModelType, StaffTypeEnum staffType);

    std::vector<StaffContainer> staffList;
    Event<std::string> OnStaffUnlocked;

private:
    void OnFirstFrame() override;

    template <class T, class Match>
    const StaffContainer* First(Match match) const {
        for (const StaffContainer& entry : staffList) {
            if (!entry.staffNPC.template As<T>()) continue;
            if (match(entry)) return &entry;
        }
        return nullptr;
    }
    template <class T>
    std::vector<Ref<T>> Members(StaffTypeEnum staffType, bool unlockedOnly) const {
        std::vector<Ref<T>> members;
        for (const StaffContainer& entry : staffList) {
            const Ref<T> member = entry.staffNPC.template As<T>();
            if (member && entry.staffType == staffType && (entry.isUnlocked || !unlockedOnly))
                members.push_back(member);
        }
        return members;
    }
    StaffContainer* Find(const std::string& staffID);
};

// False in a scene without staff.
bool IsAnyStaffHired();
// What the hired street musician adds to a diner's patience (seconds) and rating, while it plays; 0 without one.
float MusicianPatience();
float MusicianRating();

}  // namespace pundo
