// How a game scene takes over the saved game. The order matters, since later loads read what earlier ones restored.
// A manager that the scene lacks is skipped, so the one sequence serves every game scene.

#include "game/business_day/BusinessManager.h"
#include "game/business_day/bills/BusinessBillsSystem.h"
#include "game/business_day/bills/BusinessLoanSystem.h"
#include "game/business_day/calendar/CalendarSystem.h"
#include "game/business_day/calendar/DayEventHandler.h"
#include "game/business_day/clock/DayNightManager.h"
#include "game/business_day/lighting/LightSwitchManager.h"
#include "game/business_day/products/BusinessProductManager.h"
#include "game/business_day/statistics/BusinessStatTrackingSystem.h"
#include "game/business_day/weather/WeatherSystem.h"
#include "game/customers/CustomerCommentSystem.h"
#include "game/customisation/banner/CustomizeSystem.h"
#include "game/customisation/banner/StickerManager.h"
#include "game/customisation/paint/PaintableSurfaceScript.h"
#include "game/devices/delivery/DeliverySystem.h"
#include "game/devices/delivery/MailboxSystem.h"
#include "game/devices/phone/SmartphoneUIScript.h"
#include "game/devices/phone/redeem/RedeemCodeScript.h"
#include "game/events/backroom/EasterEggBackroom.h"
#include "game/events/litter/EventChanceSpawnStains.h"
#include "game/events/litter/EventChanceSpawnTrash.h"
#include "game/framework/CooldownManager.h"
#include "game/framework/GameManager.h"
#include "game/framework/WhenSaveLoaded.h"
#include "game/framework/audio/AudioManager.h"
#include "game/framework/input/InputManager.h"
#include "game/items/furnishing/FeaturePriceManager.h"
#include "game/items/inventory/InventoryManager.h"
#include "game/items/storage/ChestSceneInstance.h"
#include "game/items/storage/GeneralStorageRackManager.h"
#include "game/kitchen/broth/BrothBuffManager.h"
#include "game/kitchen/broth_table/KuahMiniGameTable.h"
#include "game/kitchen/gas/GasTankSystem.h"
#include "game/kitchen/orders/PundoSystem.h"
#include "game/kitchen/station/PundoAssemblingSystem.h"
#include "game/minigames/birds/BirdPoleManager.h"
#include "game/minigames/casino/CasinoManager.h"
#include "game/minigames/farming/PlantSystem.h"
#include "game/minigames/market/NightMarket.h"
#include "game/player/PlayerScript.h"
#include "game/player/hands/PickupPlaceScript.h"
#include "game/player/health/PlayerHealthSystem.h"
#include "game/player/tools/ToolsManager.h"
#include "game/player/tools/trash/TrashBagTool.h"
#include "game/progression/bookshop/TokoBukuTeknikManager.h"
#include "game/progression/daily/DailyChallengeManager.h"
#include "game/progression/level/LevelXPManager.h"
#include "game/progression/level/RatingManager.h"
#include "game/progression/marketing/MarketingManager.h"
#include "game/progression/marketing/MarketingProductSpotManager.h"
#include "game/progression/rank/BusinessTierSystem.h"
#include "game/progression/rating/BusinessRatingSystem.h"
#include "game/progression/skills/SkillManager.h"
#include "game/progression/upgrades/BagUpgradeManager.h"
#include "game/progression/upgrades/BusinessUpgradeManager.h"
#include "game/quests/core/QuestManager.h"
#include "game/quests/map/MapScreenScript.h"
#include "game/rewards/achievements/AchievementManager.h"
#include "game/save/OfflineDataManager.h"
#include "game/save/controls/ControlSetupMenu.h"
#include "game/save/settings/SettingsScript.h"
#include "game/staff/StaffManager.h"
#include "game/staff/kinds/StaffDrink.h"
#include "game/ui/GameUIScreensManager.h"
#include "game/ui/hud/MoneyHUDDisplayScript.h"

namespace pundo {
namespace {

void LoadProgress(OfflineDataManager& save) {
    if (const auto level = LevelXPManager::Existing()) level->LoadLevel(save.totalLevelXP);

    if (const auto clock = DayNightManager::Existing()) clock->Load(save.currTime, save.currDay);

    if (const auto popularity = RatingManager::Existing()) popularity->LoadLevel(save.totalRatingXP);

    if (const auto achievements = AchievementManager::Existing()) achievements->Load(save.achievementDataList);

    if (const auto quests = QuestManager::Existing()) quests->LoadQuestData(save.questDataList);

    if (const auto skills = SkillManager::Existing()) skills->LoadUnlockedSkills(save.unlockedSkillList);
}

void LoadInventories(OfflineDataManager& save) {
    if (const auto inventory = InventoryManager::Existing()) {
        inventory->LoadListItemSlotAmount(InventoryTypeEnum::GlobalBag, save.maxBagSlot);
        inventory->LoadListItem(InventoryTypeEnum::Hand, save.handItemsList);
        inventory->LoadListItem(InventoryTypeEnum::GlobalBag, save.globalBagItemsList);
        inventory->LoadListItem(InventoryTypeEnum::QuestBag, save.questBagItemsList);
    }

    if (const auto bag = BagUpgradeManager::Existing()) bag->Load(save.bagUpgradeTier);
}

void LoadScreens(OfflineDataManager& save) {
    const auto screens = GameUIScreensManager::Existing();
    if (!screens) return;
    if (const auto settings = screens->Screen<SettingsScript>("settingsScreen")) settings->LoadSetting();

    for (const auto& display : {screens->moneyDisplayHUD, screens->hudCurrencyDisplay}) {
        if (display) display->Get<MoneyHUDDisplayScript>()->Init();
    }

    if (const auto editor = screens->Screen<ControlSetupMenu>("controlSetupMenu"))
        editor->LoadControl(save.controlBtnSaveDataList);
}

void LoadPlayer(OfflineDataManager& save) {
    if (const auto player = PlayerScript::Existing()) {
        player->pickupScript->LoadObjectsInHand();
        player->playerHealth->LoadMaxHealth(save.currMaxHealth);
        player->playerHealth->LoadHealth(save.currHealth);
    }

    if (const auto phone = SmartphoneUIScript::OfPlayer()) phone->redeemCodePanel->Load(save.randomizedRedeemCodesList);

    if (const auto tools = ToolsManager::Existing()) tools->Load(save.toolsDataList);

    if (const auto bag = TrashBagTool::OfPlayer()) bag->SetCurrentThreshold(save.trashBagCurrentThreshold);

    if (const auto cooldowns = CooldownManager::Existing()) cooldowns->LoadCooldowns(save.cooldownsList);
}

void LoadProperty(OfflineDataManager& save) {
    if (const auto chests = ChestSceneInstance::Existing()) chests->LoadListChest(save.chestDataList);

    if (const auto paint = PaintableSurfaceManager::Existing()) paint->Load(save.paintableSurfaceDataList);

    if (const auto rank = BusinessTierSystem::Existing()) {
        rank->Load(save.businessCurrTierIdx, save.businessTierCurrXp, save.businessTierChallengeProgress);
    }

    if (const auto mail = MailboxSystem::Existing()) mail->LoadItemOnDelivery(save.mailboxOrderDataList);

    if (const auto deliveries = DeliverySystem::Existing()) deliveries->LoadItemOnDelivery(save.deliveryOrderDataList);

    if (const auto racks = GeneralStorageRackManager::Existing()) racks->Load(save.generalStorageRackDataList);

    if (const auto lights = LightSwitchManager::Existing()) lights->Load(save.lightSwitchState);
}

void LoadBusiness(OfflineDataManager& save) {
    if (const auto stats = BusinessStatTrackingSystem::Existing()) {
        stats->LoadTotalStat(save.businessStatsDataList);
        stats->LoadDailyStat(save.businessStatsDailyDataList);
    }

    if (const auto upgrades = BusinessUpgradeManager::Existing()) {
        upgrades->LoadFeatures(save.businessFeatureUnlockedList);
        upgrades->Load(save.businessUpgradeUnlockedList);
        upgrades->LoadRoomGridUnlocked(save.floor1RoomGridUnlocked, save.floor2RoomGridUnlocked);
    }

    if (const auto business = BusinessManager::Existing()) {
        if (business->spawnStainManager) business->spawnStainManager->Load(save.spawnedStainList);
        if (business->spawnTrashManager) business->spawnTrashManager->Load(save.spawnedTrashList);
        business->billSystem->Load(save.businessWaterBillList, save.businessElecBillList);
        business->loanSystem->Load(save.businessCurrentLoanPaidAmt);
    }

    if (const auto calendar = CalendarSystem::Existing()) calendar->Load(save.currentMonth, save.currentDate);

    if (const auto specialDays = DayEventHandler::Existing()) specialDays->Load(save.eventDaySaveData);

    if (const auto kitchen = PundoSystem::Existing()) kitchen->assemblingSystem->Load(save.pundoAssemblingTableData);

    if (const auto gas = GasTankSystem::Existing()) gas->Load(save.gasSystemData);

    if (const auto weather = WeatherSystem::Existing()) weather->Load(save.weatherSaveData);

    if (const auto rating = BusinessRatingSystem::Existing()) rating->Load();

    if (const auto staff = StaffManager::Existing()) {
        staff->LoadStaff(save.staffDataList);
        if (const auto drinks = staff->GetStaff<StaffDrink>(StaffTypeEnum::StaffDrink)) {
            drinks->Load(save.staffDrinkInventoryDataList);
        }
    }

    if (const auto prices = FeaturePriceManager::Existing()) prices->Load(save.featurePriceData);
}

void LoadGoals(OfflineDataManager& save) {
    if (const auto daily = DailyChallengeManager::Existing()) {
        daily->LoadResetCounter(save.dailyChallengePcDayCounter, save.dailyChallengeMobileLastResetTimestamp);
        daily->Load(save.dailyChallengeData);
    }

    if (const auto marketing = MarketingManager::Existing()) marketing->Load(save.marketingProductDataList);

    if (const auto spots = MarketingProductSpotManager::Existing())
        spots->LoadCrowdData(save.marketingSpotCrowdDataList);

    if (const auto map = MapScreenScript::Existing()) map->Init();
}

// These run with isFinishLoading set, so a callback that one of them hands to WaitUntilInitialize runs at once.
void LoadSideActivities(OfflineDataManager& save) {
    if (const auto casino = CasinoManager::Existing()) {
        casino->SetCounterPlay(save.casinoCounterPlay);
        casino->SetCounterWin(save.casinoCounterWin);
        casino->LoadClosed(save.casinoClosed);
    }

    if (const auto broth = BrothBuffManager::Existing()) broth->Load(save.brothBuffData);

    if (const auto books = TokoBukuTeknikManager::Existing()) books->Load(save.tokoBukuTeknikSaveDataList);

    if (const auto products = BusinessProductManager::Existing()) products->Load(save.businessProductDataList);

    if (const auto comments = CustomerCommentSystem::Existing()) comments->Load(save.customerCommentDataList);

    if (const auto stickers = StickerManager::Existing()) stickers->LoadStickers(save.stickerSaveDataList);

    if (const auto banner = CustomizeSystem::Existing()) {
        banner->Load(save.customizeSystemData);
        banner->LoadListOwnedStudioSign(save.unlockedSignId);
        banner->LoadEquipedSign(save.equippedSignId);
    }

    if (const auto table = KuahMiniGameTable::Existing()) table->Load(save.kalduTableData);

    if (const auto poles = BirdPoleManager::Existing()) poles->Load(save.birdPoleData);

    if (const auto plants = PlantSystem::Existing()) plants->LoadPlantProgress(save.landPlantList);

    if (const auto market = PasarMalamManager::Existing()) market->Load(save.pasarMalamDataList);

    if (const auto backroom = EasterEggBackroom::Existing()) backroom->OnGameInitialized();
}

}  // namespace

void GameManager::OnFirstFrame() {
    InputManager::Instance()->RefreshUiInputModule();
    ofdmInstance = OfflineDataManager::Instance();
    StartRoutine(WhenSaveLoaded({this, &GameManager::Initialize}));
    InputManager::Instance()->SwitchActionMap(InputManager::ActionMapEnum::Main);
}

void GameManager::Initialize() {
    OfflineDataManager& save = *ofdmInstance;
    LoadCurrencies();
    LoadProgress(save);
    LoadInventories(save);
    LoadScreens(save);
    LoadPlayer(save);
    LoadProperty(save);
    LoadBusiness(save);
    LoadGoals(save);
    isFinishLoading = true;
    StartSceneMusic();
    LoadSideActivities(save);
}

void GameManager::LoadCurrencies() {
    const OfflineDataManager& save = *ofdmInstance;
    SetCurrency(MoneyType::Lp, std::max(save.money, 0.0f));
    SetCurrency(MoneyType::Crystal, save.moneyMp);
    SetCurrency(MoneyType::Ticket, save.moneyTicket);
    SetCurrency(MoneyType::BuildingMaterial, save.moneyMaterial);
    boostCustToken = save.boostCustToken;
}

void GameManager::StartSceneMusic() {
    const auto clock = DayNightManager::Existing();
    if (!clock) return;
    clock->OnDayStartEvent.Add(this, &GameManager::PlaySceneBGM);
    clock->OnNightStartEvent.Add(this, &GameManager::PlaySceneBGM);
    AudioManager::Instance()->ResumeBGM();
    EnterBGMArea(thisSceneDefaultBGMArea);
}

}  // namespace pundo
