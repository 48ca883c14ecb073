#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/save/records/SlotParts.h"
#include "game/save/records/WorkingRecords.h"

namespace pundo {

// One stored key of a slot: a field of the record's own, or of one of its parts.
struct SlotKey {
    const FieldInfo* field = nullptr;
    std::size_t part = SlotParts::none;  // none for the record's own
};

// One game, as it is stored: the fields that the save itself reads, and the parts of the features (SlotParts.h). The
// initial values are those of a new game.
struct PlayerData_Storage_Per_Slot {
    static constexpr const char* PLAYER_DEFAULT_NAME = "default-name";

    // Gives the keys of the record's own fields, which never change; where they are written is SlotKeyOrder's.
    static void Describe(Type<PlayerData_Storage_Per_Slot>& type);

    template <class Kind>
    Kind& Part() {
        return parts.Get<Kind>();
    }
    template <class Kind>
    const Kind& Part() const {
        return parts.Get<Kind>();
    }
    void* In(const SlotKey& key);
    const void* In(const SlotKey& key) const;

    // As the game takes in a stored game: what each part mends in it.
    void MendTakenParts();
    // A part that the stored text has none of the keys of stays as `held` has it, where the part says so.
    void KeepPartsThatTheTextLacks(std::string_view storedText, const PlayerData_Storage_Per_Slot& held);
    // As a new game starts in the slot: the parts that it keeps stay as `held` has them.
    void KeepPartsThroughNewGame(const PlayerData_Storage_Per_Slot& held);

    SlotParts parts;

    // The player
    std::string playerName = PLAYER_DEFAULT_NAME;
    int gender = 0;                    // 0 male, 1 female
    int handTypeIdx = 0;               // index of the hands' look
    int skinColorIdx = 0;              // index of the skin colour
    float money = 0;                   // Lp
    float moneyMp = 0;                 // Crystal
    float moneyTicket = 0;             // Ticket
    float moneyMaterial = 0;           // BuildingMaterial
    float totalLevelXP = 0;            // XP
    float currHealth = 100;            // health points
    float currMaxHealth = 100;         // health points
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
    int maxBagSlot = 24;                                  // slots
    int bagUpgradeTier = 0;                               // index of the bag's upgrade
    std::vector<std::string> itemsInSceneRegisteredList;  // the scenes' own pickables already taken over

    // Running the business
    std::vector<BusinessStatSaveData> businessStatsDataList;
    int businessCurrentLoanPaidAmt = 0;  // Lp
    int boostCustToken = 0;              // boost tokens

    // Growing the business
    int businessCurrTierIdx = 0;   // index of the business rank
    float businessTierCurrXp = 0;  // XP
    float totalRatingXP = 0;       // XP
    std::vector<std::string> businessUpgradeUnlockedList;
    int floor1RoomGridUnlocked = -1;  // index of the highest unlocked cell, -1 for none
    int floor2RoomGridUnlocked = -1;  // index of the highest unlocked cell, -1 for none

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
    std::string equippedSignId;
    std::vector<std::string> unlockedSignId;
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

// The keys of a slot in the order that stored games have them, which never changes. A new key is added to its part
// alone, and is written after these.
std::span<const std::string_view> SlotKeyOrder();

// Every stored key of a slot, in written order: those of SlotKeyOrder, then the others, the record's own first and
// then each part's, by the part's name, each in its declared order. A key that two hold is logged as an error and
// kept for the first.
const std::vector<SlotKey>& SlotKeys();

// As ToJson and FromJson, with every part: a text that is not a JSON record leaves the record untouched; in one that
// is, a missing or unreadable value keeps what it had.
std::string SlotToJson(const PlayerData_Storage_Per_Slot& record);
bool SlotFromJson(std::string_view text, PlayerData_Storage_Per_Slot& record);

namespace detail {

// A slot is written and read with its parts by SlotToJson and SlotFromJson; as a plain field it would lose them.
template <>
struct ValueTraits<PlayerData_Storage_Per_Slot> {};

}  // namespace detail

}  // namespace pundo
