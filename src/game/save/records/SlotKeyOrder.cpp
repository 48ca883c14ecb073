/*
 * Holds the sequence in which a slot's keys are written, as bare names with no link to the fields
 * behind them. OrderedSlotKeys in SlotRecord.cpp walks the list and looks each name up among the
 * fields of the record and of its parts. A name that none of them holds is skipped, and a field
 * whose name is not listed is written after all the listed ones, so a misspelt name here moves its
 * key to the end rather than losing it.
 */
#include "game/save/records/SlotRecord.h"

namespace pundo {

namespace {

// As games have been stored from the first. The fields of the record's own and of the features' parts mix here.
constexpr std::string_view kOrder[] = {
    "name", "gender", "handTypeIdx", "skinColorIdx", "money", "moneyMp", "timePlayed", "mainQuestCompleted",
    "questDataList", "currTime", "currDay", "timeStamp", "redeemedCodesList", "randomizedRedeemCodesList",
    "buyableUnlockedList", "oneTimePopUpShown", "oneTimePopUpNotRead", "uniqueQuestInteractableList",
    "dailyStringList", "genericThrowableSystemList", "unlockedFanArtList", "genericSavedStringList",
    "newUpdatePopupList", "redeemedQuestRewardsList", "playerMarkedQuestID", "playerMarkedTutorialID",
    "playerMarkedBusinessChallenge", "playerMarkedDailyChallenge", "playerMarkerPos", "playerMarkerSceneNameLocation",
    "moneyTicket", "moneyMaterial", "sideQuestCompleted", "genericFloatWithIdList", "achievementDataList",
    "easterEggList", "adCounter", "adTimeStamp", "adLevel", "adProgress", "hasWatchedAdDailyReport", "totalLevelXP",
    "currHealth", "currMaxHealth", "currBoostCustToken", "floor1RoomGridUnlocked", "floor2RoomGridUnlocked",
    "eventDaySaveData", "currentDate", "currentMonth", "featurePriceData", "businessTierChallengeProgress",
    "businessCurrTierIdx", "businessCurrXp", "businessTierCurrXp", "staffDataList", "businessStatsDataList",
    "businessStatsDailyDataList", "businessUpgradeUnlockedList", "businessFeatureUnlockedList",
    "businessWaterBillList", "businessElecBillList", "businessCurrentLoanPaidAmt", "dailyChallengeData",
    "dailyChallengePcDayCounter", "dailyChallengeMobileLastResetTimestamp", "isBusinessOpen", "totalRatingXP",
    "unlockedSkillList", "businessName", "businessNameColor", "equippedSignId", "unlockedSignId",
    "unlockedBusinessSkinList", "equippedBusinessSkin", "unlockedRumahSkinList", "equippedRumahSkin",
    "spawnedStainList", "spawnedTrashList", "digitalBankStoredMoney", "digitalBankCurrTier", "digitalBankCurrTimer",
    "minigameMathCoin", "paintableSurfaceDataList", "handItemsList", "globalBagItemsList", "groundItemsList",
    "itemsInSceneRegisteredList", "questBagItemsList", "chestDataList", "trashBagCurrentThreshold", "maxBagSlot",
    "bagUpgradeTier", "activeEventsList", "eventTimerList", "landPlantList", "playerUnlockedCosmetics",
    "playerEquippedCosmetics", "npcUnlockedCosmetics", "npcEquippedCosmetics", "unlockedGerobakBuildingCosmeticList",
    "equippedGerobakBuildingCosmetic", "unlockedAtapBuildingCosmeticList", "equippedAtapBuildingCosmetic",
    "unlockedPlangBuildingCosmeticList", "equippedPlangBuildingCosmetic", "pasarMalamDataList",
    "staffDrinkInventoryDataList", "toolsDataList", "isPlayerInJail", "casinoCounterPlay", "casinoCounterWin",
    "casinoClosed", "brothBuffData", "activeBrothID", "brothRemainingDays", "cooldownsList", "demolishObjectList",
    "deliveryOrderDataList", "mailboxOrderDataList", "generalStorageRackDataList", "lightSwitchState",
    "marketingProductDataList", "marketingSpotCrowdDataList", "tokoBukuTeknikSaveDataList", "businessProductDataList",
    "customerCommentDataList", "pundoAssemblingTableData", "gasSystemData", "weatherSaveData", "stickerSaveDataList",
    "customizeSystemData", "kalduTableData", "birdPoleData", "isTutorialFinished",
};

}  // namespace

// The span refers to a constexpr array of string literals, so it and its names stay valid for the
// whole run. Each name must stand in the array once: a repeat would find its entry already taken
// and give a key without a field, which SlotToJson would then dereference. As an example of the
// mixing, `eventDaySaveData` is no field of the record's own, so where a part holds it, it is
// written between the record's own `floor2RoomGridUnlocked` and `currentDate`.
std::span<const std::string_view> SlotKeyOrder() {
    return kOrder;
}

}  // namespace pundo
