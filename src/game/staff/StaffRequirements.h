#pragma once

#include <string>

namespace pundo {

template <class T>
class Type;

// What must be true before a member can be hired. The quest kinds are met only by their side quest, which hires the
// member itself.
enum class StaffUnlockRequirementTypeEnum {
    LaundryRank,
    FinishPengamenQuest,
    FinishStaffDrinkQuest,
    FinishStaffServerQuest,
    FinishStaffCookQuest,
    FinishStaffCashierQuest,
    FinishStaffRestockerQuest,
    FinishStaffCleanerQuest
};

// What must be true before a member's special upgrade can be bought.
enum class StaffSpecialUpgradeRequirementTypeEnum {
    PengamenGivenGitar,
    Serve400DrinkCustomer,
    Serve300Customer,
    ComingSoon,
    UpgradeCashierMax,
    Reach5Rating,
    RestockerGivenSpecialItem,
    UpgradeTrashMax
};

struct StaffUnlockReqContainer {
    static void Describe(Type<StaffUnlockReqContainer>& type);

    // "coming-soon" for a rank that the game does not offer yet.
    std::string DescStringId() const;

    StaffUnlockRequirementTypeEnum type = StaffUnlockRequirementTypeEnum::LaundryRank;
    float valueNeeded = 0;  // a rank, or a count of the statistic its type names
    std::string descStringId;
};

// One level of a member's basic upgrade. What the multiplier scales is up to the kind.
struct StaffBasicUpgradeContainer {
    static void Describe(Type<StaffBasicUpgradeContainer>& type);

    float statValueMultiplier = 100;  // percent
    float price = 0;                  // Lp
    std::string descStringId;         // with {value}
};

struct StaffSpecialUpgradeReqContainer {
    static void Describe(Type<StaffSpecialUpgradeReqContainer>& type);

    StaffSpecialUpgradeRequirementTypeEnum type = StaffSpecialUpgradeRequirementTypeEnum::ComingSoon;
    float valueNeeded = 0;     // a count of the statistic its type names
    std::string descStringId;  // with {value}
};

}  // namespace pundo
