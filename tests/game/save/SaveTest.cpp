#include <arpa/inet.h>

#include <fstream>

#include "engine/core/DateTime.h"
#include "engine/core/Format.h"
#include "engine/services/storage/DataFolder.h"
#include "engine/services/storage/FileDescriptor.h"
#include "game/customisation/CustomisationSaveData.h"
#include "game/items/ItemSaveData.h"
#include "game/items/interaction/kinds/OnTriggerSave.h"
#include "game/progression/ProgressionSaveData.h"
#include "game/save/DesktopSaveCopy.h"
#include "game/save/SaveFixture.h"
#include "game/staff/StaffSaveData.h"
#include "game/ui/UIUtilityManager.h"
#include "game/ui/notices/BasePopupTextPrefab.h"
#include "game/ui/notices/PopupTextManager.h"
#include "support/driver/Driver.h"

namespace pundo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// Stored games depend on these.
constexpr std::string_view kSlotKeys =
    "name gender handTypeIdx skinColorIdx money moneyMp timePlayed mainQuestCompleted questDataList currTime "
    "currDay timeStamp redeemedCodesList randomizedRedeemCodesList buyableUnlockedList oneTimePopUpShown "
    "oneTimePopUpNotRead uniqueQuestInteractableList dailyStringList genericThrowableSystemList unlockedFanArtList "
    "genericSavedStringList newUpdatePopupList redeemedQuestRewardsList playerMarkedQuestID playerMarkedTutorialID "
    "playerMarkedBusinessChallenge playerMarkedDailyChallenge playerMarkerPos playerMarkerSceneNameLocation "
    "moneyTicket moneyMaterial sideQuestCompleted genericFloatWithIdList achievementDataList easterEggList "
    "adCounter adTimeStamp adLevel adProgress hasWatchedAdDailyReport totalLevelXP currHealth currMaxHealth "
    "currBoostCustToken floor1RoomGridUnlocked floor2RoomGridUnlocked eventDaySaveData currentDate currentMonth "
    "featurePriceData businessTierChallengeProgress businessCurrTierIdx businessCurrXp businessTierCurrXp "
    "staffDataList businessStatsDataList businessStatsDailyDataList businessUpgradeUnlockedList "
    "businessFeatureUnlockedList businessWaterBillList businessElecBillList businessCurrentLoanPaidAmt "
    "dailyChallengeData dailyChallengePcDayCounter dailyChallengeMobileLastResetTimestamp isBusinessOpen "
    "totalRatingXP unlockedSkillList businessName businessNameColor equippedSignId unlockedSignId "
    "unlockedBusinessSkinList equippedBusinessSkin unlockedRumahSkinList equippedRumahSkin spawnedStainList "
    "spawnedTrashList digitalBankStoredMoney digitalBankCurrTier digitalBankCurrTimer minigameMathCoin "
    "paintableSurfaceDataList handItemsList globalBagItemsList groundItemsList itemsInSceneRegisteredList "
    "questBagItemsList chestDataList trashBagCurrentThreshold maxBagSlot bagUpgradeTier activeEventsList "
    "eventTimerList landPlantList playerUnlockedCosmetics playerEquippedCosmetics npcUnlockedCosmetics "
    "npcEquippedCosmetics unlockedGerobakBuildingCosmeticList equippedGerobakBuildingCosmetic "
    "unlockedAtapBuildingCosmeticList equippedAtapBuildingCosmetic unlockedPlangBuildingCosmeticList "
    "equippedPlangBuildingCosmetic pasarMalamDataList staffDrinkInventoryDataList toolsDataList isPlayerInJail "
    "casinoCounterPlay casinoCounterWin casinoClosed brothBuffData activeBrothID brothRemainingDays cooldownsList "
    "demolishObjectList deliveryOrderDataList mailboxOrderDataList generalStorageRackDataList lightSwitchState "
    "marketingProductDataList marketingSpotCrowdDataList tokoBukuTeknikSaveDataList businessProductDataList "
    "customerCommentDataList pundoAssemblingTableData gasSystemData weatherSaveData stickerSaveDataList "
    "customizeSystemData kalduTableData birdPoleData isTutorialFinished";
constexpr std::string_view kGlobalKeys =
    "slotBeingUsed lastSavedVersion isLoggedIn loggedInUserId bgmVol sfxVol graphicQuality appliedGraphicQuality "
    "textureQuality antiAliasing lighting postProcess shadow viewDistance lod renderscale npcComplexity resolution "
    "fullScreen fpsLimit vsync fov camSensitivity invertYLook headBob peacefulMode languageUsed "
    "controlBtnSaveDataList isSendAnalytics";

std::string KeysOf(const Node& record) {
    return Join(record.keys, " ");
}

// Gives every field, however deep, a value of its own, and every list two elements.
void FillIn(const ValueType& type, void* value, int& counter) {
    using enum ValueType::Kind;
    const float number = static_cast<float>(++counter) + 0.3f;
    switch (type.kind) {
        case Bool: *static_cast<bool*>(value) = !*static_cast<bool*>(value); break;
        case Int: *static_cast<int*>(value) = counter; break;
        case Enum: *static_cast<int*>(value) = 1; break;
        case Float: *static_cast<float*>(value) = number; break;
        case String: *static_cast<std::string*>(value) = fmt::format("\"Sukarni\"\n🍜 {}", counter); break;
        case Vec3: *static_cast<pundo::Vec3*>(value) = {number, -number, 1e-7f}; break;
        case Quat: *static_cast<pundo::Quat*>(value) = FromEuler(0, 0, number); break;
        case Record:
            for (const FieldInfo& field : type.record().fields) FillIn(*field.type, field.In(value), counter);
            break;
        case List:
            type.resize(value, 2);
            for (size_t index = 0; index < 2; ++index) FillIn(type.element(), type.at(value, index), counter);
            break;
        default: FAIL() << "a kind of field that saves do not hold";
    }
}

using SavedGame = SaveFixture;

TEST_F(SavedGame, ANewGameIsWrittenWithEveryKeyInOrder) {
    WallClock::Set(DateTime::Of(2027, 3, 2, 13, 5, 9));
    Save().Part<StaffSaved>().staffDataList.emplace_back();
    ASSERT_TRUE(Save().SaveAllData());

    const std::string text = Services::EncryptedPreferences().Text("Pundo2Mobile_0");
    const Node slot = ParseJson(text).value();
    // The keys that stored games have come first, in their order; a key that a feature adds later comes after them.
    ASSERT_GE(slot.keys.size(), 135u);
    EXPECT_EQ(Join(std::vector<std::string>(slot.keys.begin(), slot.keys.begin() + 135), " "), kSlotKeys);
    EXPECT_EQ(KeysOf(ParseJson(Services::EncryptedPreferences().Text("Pundo2Mobile_global")).value()), kGlobalKeys);
    EXPECT_EQ(KeysOf(slot["staffDataList"].items.at(0)),
              "staffID isUnlocked remainingDur isUpgraded basicUpgradeLvl isAutoPay");
    EXPECT_EQ(slot["timeStamp"].text, "02/03/2027 01:05:09 PM");
    EXPECT_THAT(text, testing::StartsWith(R"({"name":"default-name","gender":0,)"));
    EXPECT_THAT(text, HasSubstr(R"("customizeSystemData":{"textScale":1,"textPosition":{"x":0,"y":0,"z":2}})"));
}

TEST_F(SavedGame, AFullRecordSurvivesARestartButForItsStampAndChallengeFractions) {
    SlotRecord full;
    int counter = 0;
    for (const SlotKey& key : SlotKeys()) FillIn(*key.field->type, full.In(key), counter);
    full.businessCurrXp = full.brothRemainingDays = 0;
    full.activeBrothID.clear();
    full.money = 7654321;
    // Within the ranges that a load holds a save to.
    full.businessCurrTierIdx = 6;
    full.maxBagSlot = 30;
    full.Part<ProgressionSaved>().businessTierChallengeProgress = {{{2.75f, -1.5f}}};
    static_cast<SlotRecord&>(Save()) = full;
    ASSERT_TRUE(Save().SaveAllData());
    EXPECT_THAT(StoredSlot(0).Part<ProgressionSaved>().businessTierChallengeProgress.at(0).challengeProgressList,
                ElementsAre(2.75f, -1.5f));

    Restart();
    WallClock::Set(DateTime::Of(2030, 1, 1));
    ASSERT_TRUE(Save().SaveAllData());
    full.timeStamp = "01/01/2030 12:00:00 AM";
    full.Part<ProgressionSaved>().businessTierChallengeProgress = {{{2, -1}}};
    EXPECT_EQ(LocalSlotText(0), SlotToJson(full));
    for (const auto& file : std::filesystem::directory_iterator(DataFolder())) {
        EXPECT_THAT(ReadWholeFile(file).value_or(""), Not(testing::AnyOf(HasSubstr("Sukarni"), HasSubstr("7654321"))));
    }
}

TEST_F(SavedGame, SlotsAreSeparateAndAResetKeepsTheSettings) {
    Save().playerName = "Ani";
    Save().totalLevelXP = 13.5f;
    Save().businessStatsDataList = {{BusinessStatTypeEnum::TipGained, 99}, {BusinessStatTypeEnum::CurrentDay, 12.5f}};
    Save().SetBGMVol(0.2f);
    Save().SaveAllData();

    Save().SwitchSaveSlot(2);
    EXPECT_EQ(Save().playerName, "default-name");
    EXPECT_TRUE(Save().businessStatsDataList.empty());
    EXPECT_EQ(Save().GetPlayerData(2).playerName, "");
    Save().money = 5;
    Save().SaveAllData();

    Restart();
    EXPECT_EQ(Save().currUsedSlot, 2);
    EXPECT_EQ(Save().money, 5);
    Save().isSendAnalytics = 1;
    Save().ResetAllData(true, true, false);
    EXPECT_EQ(StoredSlot(2).money, 0);
    EXPECT_EQ(Save().bgmVol, 0.2f);
    EXPECT_EQ(Save().isSendAnalytics, 0);

    const SlotSummary first = Save().GetPlayerData(0);
    EXPECT_EQ(std::tuple(first.playerName, first.day, first.levelXP), std::tuple("Ani", 12, 14));
}

TEST_F(SavedGame, DamagedTextsLoadAsDefaultsAndAreBackedUpBeforeTheyAreOverwritten) {
    Store("Pundo2Mobile_global", "[1, 2");
    Store("Pundo2Mobile_0", R"({"name":"An)");
    Store("Pundo2Mobile_0_backup", "an earlier accident");
    EXPECT_EQ(Save().playerName, "default-name");
    EXPECT_EQ(Save().GetPlayerData(0).playerName, "");

    ASSERT_TRUE(Save().SaveAllData());
    const Preferences& store = Services::EncryptedPreferences();
    EXPECT_EQ(store.Text("Pundo2Mobile_global_backup"), "[1, 2");
    EXPECT_EQ(store.Text("Pundo2Mobile_0_backup"), "an earlier accident");
    EXPECT_EQ(store.Text("Pundo2Mobile_0_backup2"), R"({"name":"An)");
}

TEST_F(SavedGame, AnUnknownSlotReadsAsTheFirstAndMissingKeysAsDefaults) {
    Store("Pundo2Mobile_global", R"({"slotBeingUsed":7,"languageUsed":9})");
    Store("Pundo2Mobile_0", R"({"name":"Ani","questDataList":null})");
    EXPECT_EQ(Save().currUsedSlot, 0);
    EXPECT_EQ(Save().languageUsed, Language::English);
    EXPECT_EQ(Save().playerName, "Ani");
    EXPECT_TRUE(Save().questDataList.empty());

    Save().Part<BannerLayoutSaved>().customizeSystemData.textScale = 40;
    Save().LoadPlayerPrefsDataOffline(true);
    EXPECT_EQ(Save().Part<BannerLayoutSaved>().customizeSystemData.textScale, 40);
}

TEST_F(SavedGame, OnlyAGatheringSaveThatIsWrittenClearsTheMark) {
    EnterGame();
    Game().SetCurrency(MoneyType::Lp, 300);
    ASSERT_TRUE(Save().SaveAllData({.gather = false}));
    EXPECT_EQ(StoredSlot(0).money, 300);
    EXPECT_TRUE(Save().isSaveRequired);

    const auto icon = UIUtilityManager::Instance()->autosaveIcon;
    ExpectError("The game was not saved");
    Game().SetCurrency(MoneyType::Lp, 400);
    Services::EncryptedPreferences().File().FailAt(DurableFile::Step::WriteContent);
    EXPECT_FALSE(Save().SaveAllData({.withIcon = true}));
    EXPECT_TRUE(Save().isSaveRequired);
    EXPECT_FALSE(icon->IsActive());
    EXPECT_EQ(StoredSlot(0).money, 300);

    Services::EncryptedPreferences().File().FailAt(std::nullopt);
    Save().AutoSave();
    EXPECT_FALSE(Save().isSaveRequired);
    Save().SaveAtSavePoint();
    EXPECT_TRUE(icon->IsActive());

    Game().SetCurrency(MoneyType::Lp, 500);
    Restart();
    EXPECT_EQ(Save().money, 400) << "quitting never saves";
}

TEST_F(SavedGame, LeavingASceneUnsavedKeepsOneWholeGame) {
    EnterMenu();
    Save().playerName = "Ani";
    Save().BeforeSceneChange(false);
    EnterGame();
    Game().SetCurrency(MoneyType::Lp, 300);
    Save().easterEggList.push_back("garage");

    Save().LeaveSceneUnsaved(false);
    EnterGame();
    EXPECT_EQ(Game().GetCurrency(), 300);
    EXPECT_THAT(Save().easterEggList, ElementsAre("garage"));
    EXPECT_EQ(LocalSlotText(0), "");

    Save().LeaveSceneUnsaved(true);
    EnterMenu();
    EXPECT_EQ(Save().playerName, "Ani");
    EXPECT_EQ(Save().money, 0);
    EXPECT_TRUE(Save().easterEggList.empty());
}

TEST_F(SavedGame, TheDiaryInTheTownSavesTheGame) {
    StartGame();
    Game().SetCurrency(MoneyType::Lp, 700);
    Find<OnTriggerSave>("Diary")->Execute();
    RestartGame();
    EXPECT_EQ(Money(), 700);
}

TEST_F(SavedGame, ASecondCopyOfTheGameSaysSoAndSavesNothing) {
    const pundo::DataFolder firstCopy(DataFolder());
    EnterMenu();
    EXPECT_TRUE(Driver(*this).SeesText("already running"));
    ExpectError("another copy");
    EXPECT_FALSE(Save().SaveAllData());
    EXPECT_FALSE(std::filesystem::exists(DataFolder() / "saves"));
}

// Its Save, asked for again and again, says each time why it cannot save.
TEST_F(SavedGame, ASecondCopyTellsWhyItCannotSaveEachTimeItIsAsked) {
    const pundo::DataFolder firstCopy(DataFolder());
    ExpectError("another copy");
    EnterMenu();
    Driver driver(*this);
    driver.TapText("OK");
    driver.Wait(1);
    EnterGame();
    for (int asked = 0; asked < 2; ++asked) {
        SCOPED_TRACE(asked);
        Save().ManualSave();
        driver.Wait(0.5f);
        EXPECT_TRUE(driver.SeesText("already running"));
        driver.TapText("OK");
        driver.Wait(1);
        EXPECT_FALSE(driver.SeesText("already running"));
    }
    EXPECT_FALSE(std::filesystem::exists(DataFolder() / "saves"));
}

TEST_F(SavedGame, KeyedStoresReplaceByKey) {
    OfflineDataManager& save = Save();
    save.SaveGenericFloatWithId("", 1);
    save.SaveGenericFloatWithId("rating", 2);
    save.SaveGenericFloatWithId("rating", 3);
    EXPECT_EQ(save.genericFloatWithIdList.size(), 1u);
    EXPECT_EQ(save.LoadGenericFloatWithId("rating"), 3);
    EXPECT_EQ(save.LoadGenericFloatWithId("Rating"), -1);

    save.Part<ItemsSaved>().SaveChest({{"A", {}}, {"B", {}}});
    save.Part<ItemsSaved>().SaveChest({{"A", {{"egg", 1, ""}}}});
    ASSERT_EQ(save.Part<ItemsSaved>().chestDataList.size(), 2u);
    EXPECT_EQ(save.Part<ItemsSaved>().chestDataList[1].ListChestItem.at(0).ItemID, "egg");

    save.SaveDemolishObject("wall", 1);
    save.SaveDemolishObject("gate", 1);
    save.SaveDemolishObject("wall", 2);
    EXPECT_EQ(save.demolishObjectList.at(0).currHit, 2);
    EXPECT_EQ(save.LoadDemolishObject("door"), 0);

    save.Part<ItemsSaved>().SaveListItemGround("Town", {{"egg"}, {"bowl"}});
    save.Part<ItemsSaved>().SaveListItemGround("Town", {{"stool"}});
    save.Part<ItemsSaved>().SaveListItemGround("", {{"lost"}});
    EXPECT_EQ(save.Part<ItemsSaved>().GetListItemGroundThisScene("Town").at(0).ItemID, "stool");
    EXPECT_EQ(save.Part<ItemsSaved>().groundItemsList.size(), 1u);

    EXPECT_FALSE(save.LoadGenericThrowableSystem("well"));
    save.SaveGenericThrowableSystem("well", {0, 2});
    EXPECT_EQ(save.LoadGenericThrowableSystem("well"), (std::vector{0, 2}));
}

TEST_F(SavedGame, TheDesktopCopyLoadsTheLaterGameAndFallsBackOnTheLocalOne) {
    const DesktopSaveCopy copy(DataFolder());
    Save().playerName = "Local";
    Save().SaveAllData();

    SlotRecord other{.playerName = "Copy"};
    for (const auto& [stamp, winner] :
         {std::pair{"04/03/2024 12:00:00 PM", "Local"}, {"unreadable", "Local"}, {"04/03/2024 01:00:00 PM", "Copy"}}) {
        other.timeStamp = stamp;
        ASSERT_TRUE(copy.SaveCloudDataSteam(LocalGlobalText(), SlotToJson(other), 0));
        copy.CompareAndLoadLocalAndSteamCloudData();
        EXPECT_EQ(Save().playerName, winner) << stamp;
    }

    std::ofstream(copy.GetSteamSavePathSlot(0)) << "{";
    copy.LoadCloudDataSteam();
    EXPECT_EQ(Save().playerName, "Local");
}

TEST_F(SavedGame, AFailedConnectionTestTellsTheCaller) {
    Services::Web().SetMode(ServiceMode::Failing);
    std::string heard;
    EXPECT_FALSE(
        Save().CheckForInternet(2, "popup-error", Unowned([&] { heard += "on"; }), Unowned([&] { heard += "off"; })));
    EXPECT_EQ(heard, "off");
}

TEST_F(SavedGame, TheConnectionTestAnswersAndShowsAFailureTheWayTheCallerAsked) {
    Define("Scenes/Notices", "- {name: Notices, template: Notices/Layer}");
    Scenes::Load("Notices");
    Step(2);
    const FileDescriptor server(socket(AF_INET, SOCK_STREAM, 0));
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    ASSERT_EQ(bind(server.Get(), reinterpret_cast<sockaddr*>(&address), size), 0);
    ASSERT_EQ(getsockname(server.Get(), reinterpret_cast<sockaddr*>(&address), &size), 0);
    Save().internetCheckUrl = fmt::format("http://127.0.0.1:{}/", ntohs(address.sin_port));
    const auto overlays = UIUtilityManager::Instance();
    // The left pop-up text is made when it is first asked for.
    const auto showsLeftText = [] {
        const Ref<SceneObject> text = Scenes::FindObject(PopupTextManager::LEFT_POP_UP);
        return text && text->IsActive() && text->Get<BasePopupTextPrefab>()->ShownStringID() == "popup-error";
    };

    struct Case {
        bool listening;
        int popUpType;
        bool connected;
        bool window;
        bool leftPopUp;
    };
    // Bound but not yet listening, the server refuses the connection.
    for (const Case& test : {Case{false, 2, false, true, false}, Case{false, 1, false, false, true},
                             Case{false, 0, false, false, false}, Case{true, 2, true, false, false}}) {
        SCOPED_TRACE(fmt::format("listening {}, pop-up {}", test.listening, test.popUpType));
        if (test.listening) {
            ASSERT_EQ(listen(server.Get(), 1), 0);
        }
        std::string heard;
        EXPECT_EQ(Save().CheckForInternet(test.popUpType, "popup-error", Unowned([&] { heard += "on"; }),
                                          Unowned([&] { heard += "off"; })),
                  test.connected);
        EXPECT_EQ(heard, test.connected ? "on" : "off");
        EXPECT_FALSE(overlays->loaderScreenGO->IsActive());
        Step(2);
        EXPECT_EQ(overlays->IsPopUpWindowOpen(), test.window);
        EXPECT_EQ(showsLeftText(), test.leftPopUp);
        overlays->ClosePopUpWindow();
        PopupTextManager::Instance()->ClearAllActivePopUp();
        StepSeconds(4);
    }
}

TEST_F(SavedGame, LoggingOutClearsOnlyTheRecordOfTheEarlierLayout) {
    Store("Pundo2Mobile", R"({"name":"Old"})");
    Save().isLoggedIn = true;
    Save().loggedInUserId = "ani";
    Save().playerName = "Ani";
    ASSERT_TRUE(Save().SaveAllData());
    const std::string global = LocalGlobalText();
    const std::string slot = LocalSlotText(0);

    Save().LogOut();
    EXPECT_EQ(Services::EncryptedPreferences().Text("Pundo2Mobile"), "");
    EXPECT_TRUE(Save().isLoggedIn);
    EXPECT_EQ(Save().playerName, "Ani");
    Restart();
    EXPECT_EQ(LocalGlobalText(), global);
    EXPECT_EQ(LocalSlotText(0), slot);
    EXPECT_TRUE(Save().isLoggedIn);
    EXPECT_EQ(Save().loggedInUserId, "ani");
}

}  // namespace
}  // namespace pundo
