#pragma once

#include <string>
#include <vector>

#include "game/business_day/BusinessDaySaveData.h"
#include "game/customers/CustomerCommentData.h"
#include "game/customisation/CustomisationSaveData.h"
#include "game/devices/delivery/DeliveryOrderData.h"
#include "game/events/NuisanceSaveData.h"
#include "game/items/ItemSaveData.h"
#include "game/kitchen/KitchenSaveData.h"
#include "game/minigames/MinigameSaveData.h"
#include "game/player/ToolsSaveData.h"
#include "game/progression/ProgressionSaveData.h"
#include "game/save/records/WorkingRecords.h"
#include "game/staff/StaffSaveData.h"

namespace pundo {

// One game, as it is stored. The initial values are those of a new game.
struct PlayerData_Storage_Per_Slot {
    static constexpr const char* PLAYER_DEFAULT_NAME = "default-name";

    // Gives the stored keys and their order, neither of which may change.
    static void Describe(Type<PlayerData_Storage_Per_Slot>& type);

    // The player
    std::string playerName = PLAYER_DEFAULT_NAME;
    int gender = 0;             // 0 male, 1 female
    int handTypeIdx = 0;        // index of the hands' look
    int skinColorIdx = 0;       // index of the skin colour
    float money = 0;            // Lp
    float moneyMp = 0;          // Crystal
    float moneyTicket = 0;      // Ticket
    float moneyMaterial = 0;    // BuildingMaterial
    float totalLevelXP = 0;     // XP
    float currHealth = 100;     // health points
    float currMaxHealth = 100;  // health points
    std::vector<ToolsSaveData> toolsDataList;
    int trashBagCurrentThreshold = 0;  // pieces of trash in the bag
    std::vector<std::string> unlockedSkillList;
    bool isPlayerInJail = false;

    // Time
    std::string timeStamp;  // local time of the save
    float timePlayed = 0;   // seconds
    float currTime = 7;     // hours
    int currDay = 0;        // a day number
    int currentDate = 1;    // day of the month
    int currentMonth = 1;   // month, 1 to 12
    EventDayData eventDaySaveData;
    WeatherSaveData weatherSaveData;
    std::vector<CooldownSaveData> cooldownsList;

    // Markers and keyed stores
    std::vector<std::string> dailyStringList;         // markers, emptied each new day
    std::vector<std::string> genericSavedStringList;  // permanent markers
    std::vector<std::string> newUpdatePopupList;      // versions whose notes were opened
    std::vector<int> oneTimePopUpShown;               // OneTimePopUpTypeEnum values
    std::vector<int> oneTimePopUpNotRead;             // likewise
    std::vector<std::string> easterEggList;           // one-time objects that are used up
    std::vector<GenericFloatWithIdSaveData> genericFloatWithIdList;
    std::vector<GenericThrowableSystemSaveData> genericThrowableSystemList;
    std::vector<DemolishObjectSaveData> demolishObjectList;

    // Quests and the map
    int mainQuestCompleted = 0;  // steps
    int sideQuestCompleted = 0;  // steps
    std::vector<Quest_Data> questDataList;
    std::vector<std::string> uniqueQuestInteractableList;
    std::vector<std::string> redeemedQuestRewardsList;
    std::string playerMarkedQuestID;
    std::string playerMarkedTutorialID;
    bool playerMarkedRankChallenge = false;
    bool playerMarkedDailyChallenge = false;
    Vec3 playerMarkerPos{0};
    std::string playerMarkerSceneNameLocation;
    bool isTutorialFinished = false;

    // Items
    std::vector<ItemDataWithPropertiesSaveData> handItemsList;
    std::vector<ItemDataWithPropertiesSaveData> globalBagItemsList;
    std::vector<ItemDataWithPropertiesSaveData> questBagItemsList;
    int maxBagSlot = 24;     // slots
    int bagUpgradeTier = 0;  // index of the bag's upgrade
    std::vector<ItemGroundedWithSceneName> groundItemsList;
    std::vector<std::string> itemsInSceneRegisteredList;  // the scenes' own pickables already taken over
    std::vector<ChestSaveData> chestDataList;
    std::vector<GeneralStorageRackSaveData> generalStorageRackDataList;
    std::vector<DeliveryOrderData> deliveryOrderDataList;
    std::vector<DeliveryOrderData> mailboxOrderDataList;
    std::vector<FeatureConfigData> featurePriceData;

    // The kitchen
    PundoAssemblingTableData pundoAssemblingTableData;
    GasSystemData gasSystemData;
    KalduTableData kalduTableData;
    BuffSaveData brothBuffData;

    // Running the business
    std::vector<BusinessStatSaveData> businessStatsDataList;
    std::vector<BusinessStatSaveData> businessStatsDailyDataList;
    std::vector<BusinessBillSaveData> businessWaterBillList;
    std::vector<BusinessBillSaveData> businessElecBillList;
    int businessCurrentLoanPaidAmt = 0;  // Lp
    std::vector<BusinessProductData> businessProductDataList;
    int boostCustToken = 0;  // boost tokens
    std::vector<CustomerCommentData> customerCommentDataList;
    std::vector<StaffSaveData> staffDataList;
    std::vector<StaffDrinkInventoryData> staffDrinkInventoryDataList;
    std::vector<StainSaveData> spawnedStainList;
    std::vector<TrashSaveData> spawnedTrashList;
    int lightSwitchState = 0;  // a LightSwitchStateEnum

    // Growing the business
    int businessCurrTierIdx = 0;   // index of the business rank
    float businessTierCurrXp = 0;  // XP
    std::vector<BusinessTierSaveData> businessTierChallengeProgress;
    float totalRatingXP = 0;  // XP
    std::vector<std::string> businessUpgradeUnlockedList;
    std::vector<BusinessFeatureSaveData> businessFeatureUnlockedList;
    int floor1RoomGridUnlocked = -1;  // index of the highest unlocked cell, -1 for none
    int floor2RoomGridUnlocked = -1;  // index of the highest unlocked cell, -1 for none
    std::vector<DailyChallengeSaveData> dailyChallengeData;
    int dailyChallengePcDayCounter = 0;  // days
    std::string dailyChallengeMobileLastResetTimestamp;
    std::vector<MarketingProductData> marketingProductDataList;
    std::vector<MarketingSpotCrowdData> marketingSpotCrowdDataList;
    std::vector<TokoBukuTeknikSaveData> tokoBukuTeknikSaveDataList;

    // Rewards
    std::vector<SaveAchievementData> achievementDataList;
    std::vector<std::string> redeemedCodesList;
    std::vector<RandomizedRedeemCodeSaveData> randomizedRedeemCodesList;
    std::vector<std::string> buyableUnlockedList;
    int adLevel = 0;     // a level of the advert offer
    int adProgress = 0;  // adverts watched towards the next level
    bool hasWatchedAdDailyReport = false;

    // Looks
    std::string businessName = "PUNDO STORE";
    std::string businessNameColor = "#FFFFFF";
    CustomizeSystemData customizeSystemData;
    std::string equippedSignId;
    std::vector<std::string> unlockedSignId;
    std::vector<StickerSaveData> stickerSaveDataList;
    std::vector<PaintableSurfaceSaveData> paintableSurfaceDataList;
    std::vector<std::string> playerUnlockedCosmetics;
    std::vector<std::string> playerEquippedCosmetics;
    std::vector<std::string> npcUnlockedCosmetics;
    std::vector<std::string> npcEquippedCosmetics;
    std::vector<std::string> unlockedGerobakBuildingCosmeticList;
    std::string equippedGerobakBuildingCosmetic;
    std::vector<std::string> unlockedAtapBuildingCosmeticList;
    std::string equippedAtapBuildingCosmetic;
    std::vector<std::string> unlockedPlangBuildingCosmeticList;
    std::string equippedPlangBuildingCosmetic;

    // Side activities
    std::vector<LandSaveData> landPlantList;
    std::vector<BirdPoleSaveData> birdPoleData;
    std::vector<PasarMalamSaveData> pasarMalamDataList;
    int casinoCounterPlay = 0;  // games played
    int casinoCounterWin = 0;   // games won
    bool casinoClosed = false;

    // Kept so that every save, older ones too, holds the same keys. A new game and a reset write them at these first
    // values; nothing in play reads or changes them.
    std::vector<std::string> unlockedFanArtList;
    int adCounter = 0;  // adverts; only ever reset
    std::string adTimeStamp;
    int businessCurrXp = 0;      // always written as 0
    bool isbusinessOpen = true;  // unused; not whether the business is open
    std::vector<std::string> unlockedBusinessSkinList;
    std::string equippedBusinessSkin;
    std::vector<std::string> unlockedRumahSkinList;
    std::string equippedRumahSkin;
    float digitalBankStoredMoney = 0;           // Lp
    int digitalBankCurrTier = 0;                // index of the bank's tier
    float digitalBankCurrTimer = 0;             // seconds; only ever reset
    float minigameMathCoin = 0;                 // coins; only ever reset
    std::vector<std::string> activeEventsList;  // always empty
    std::vector<std::string> eventTimerList;    // always empty
    std::string activeBrothID;                  // always written empty
    int brothRemainingDays = 0;                 // always written as 0
};

}  // namespace pundo
