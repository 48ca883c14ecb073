/*
 * Names the groups that tie a report of progress to the goals it advances, and that gather goals
 * onto one card.
 */
#pragma once

namespace pundo {

// What the game reports progress under. The numbers are fixed.
enum class AchievementGroup {
    // The default of a goal whose data names no group.
    NONE = 0,
    RegulerCustomer = 1,
    // The numbers have gaps, such as 2, 4 and 30, so they cannot serve as indices or be counted
    // through.
    BuyDecoration = 3,
    ServeKerupuk = 5,
    ServeMinuman = 7,
    ServeFoodDelivery = 9,
    ToolPentungan = 11,
    ToolKipas = 13,
    ToolTrashBag = 15,
    ReachDays = 17,
    TakeSelfie = 18,
    AllNightMarket = 19,
    UnlockAllRooms = 20,
    UnlockAllFeatures = 21,
    UnlockAllSkills = 22,
    UpgradeAllTools = 23,
    UnlockAllPundoUpgrade = 24,
    UnlockAllStaff = 25,
    UpgradeAllStaff = 26,
    UnlockAllCosmetics = 27,
    Tutorial = 28,
    MainQuest1 = 29,
    Rank2 = 31,
    Rank3 = 32,
    Rank4 = 33,
    Rank5 = 34,
    MainQuest2 = 35,
    MainQuest3 = 36,
    FishingMinigame = 37,
    BasketballMinigame = 39,
};

}  // namespace pundo
