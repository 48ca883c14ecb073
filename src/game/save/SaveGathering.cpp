/*
 * Copies the live state of the running managers into the save manager's fields, which are the
 * saved records themselves, so that a following write stores the present game. GatherGameState
 * goes through six groups of managers in turn, while GatherGeneralValues takes the currencies, XP
 * totals, clock and health. A manager is usually fetched through Existing() and tested first,
 * because which of them are there depends on the moment of the save. When one is absent its block
 * is skipped and the fields keep their earlier values, so a save made without that manager does
 * not blank its part of the record.
 */
#include "game/save/SaveGathering.h"

#include "game/customisation/paint/PaintableSurfaceScript.h"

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
#include "game/customers/presentation/NPCSkinManager.h"
#include "game/customisation/banner/CustomizeSystem.h"
#include "game/customisation/banner/StickerManager.h"
#include "game/customisation/cosmetics/BuildingCosmeticSystem.h"
#include "game/customisation/skins/PlayerSkinManager.h"
#include "game/devices/delivery/DeliverySystem.h"
#include "game/devices/delivery/MailboxSystem.h"
#include "game/devices/phone/SmartphoneUIScript.h"
#include "game/devices/phone/redeem/RedeemCodeScript.h"
#include "game/events/backroom/EasterEggBackroom.h"
#include "game/events/litter/EventChanceSpawnStains.h"
#include "game/events/litter/EventChanceSpawnTrash.h"
#include "game/framework/CooldownManager.h"
#include "game/framework/GameManager.h"
#include "game/framework/input/RebindSaveLoad.h"
#include "game/framework/menu/MainMenuManager.h"
#include "game/items/furnishing/FeaturePriceManager.h"
#include "game/items/inventory/InventoryManager.h"
#include "game/items/storage/ChestSceneInstance.h"
#include "game/items/storage/GeneralStorageRackManager.h"
#include "game/items/world/PlacedObjectStorage.h"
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
#include "game/rewards/achievements/AchievementManager.h"
#include "game/save/OfflineDataManager.h"
#include "game/save/controls/ControlSetupMenu.h"
#include "game/save/settings/SettingsScript.h"
#include "game/staff/StaffManager.h"
#include "game/staff/kinds/StaffDrink.h"
#include "game/ui/GameUIScreensManager.h"

namespace pundo {

namespace {

// Nothing is assigned to the record in this group, hence the unused parameter: each manager is
// called for its effect alone and does its own storing.
void GatherQuestsAndControls([[maybe_unused]] OfflineDataManager& save) {
    if (auto quests = QuestManager::Existing()) quests->SaveQuestData();

    if (auto achievements = AchievementManager::Existing()) achievements->Save();

    // The bindings are stored only while a settings script exists. That test guards the call,
    // since RebindSaveLoad itself is fetched without one.
    if (SettingsScript::HasInstance()) RebindSaveLoad::Instance()->OnSaveBindings();
}

// Each block stands alone, so a missing manager leaves only its own fields as they were and the
// later blocks still run. A new block should keep to this and not return early.
void GatherBelongings(OfflineDataManager& save) {
    if (auto inventory = InventoryManager::Existing()) {
        // The three lists come from one inventory, told apart only by the type passed in, so the
        // type and the field must be changed together. A slot amount is taken for the global bag
        // alone.
        save.handItemsList = inventory->SaveListItem(InventoryTypeEnum::Hand);
        save.globalBagItemsList = inventory->SaveListItem(InventoryTypeEnum::GlobalBag);
        save.questBagItemsList = inventory->SaveListItem(InventoryTypeEnum::QuestBag);
        save.maxBagSlot = inventory->SaveListItemSlotAmount(InventoryTypeEnum::GlobalBag);
    }

    if (auto store = PlacedObjectStorage::Existing()) {
        // Two tests apply: the store must exist, and it must also have a list to give. Without a
        // list the call is left out, so the ground items already recorded are not replaced by
        // nothing. The list is passed together with the scene's name, and is moved because this
        // local copy is not used again.
        if (auto items = store->SaveListGroundedItem()) save.SaveListItemGround(store->SceneName(), std::move(*items));
    }

    if (auto bag = BagUpgradeManager::Existing()) save.bagUpgradeTier = bag->Save();

    if (auto chests = ChestSceneInstance::Existing()) save.SaveChest(chests->SaveListChest());

    if (auto cooldowns = CooldownManager::Existing()) save.cooldownsList = cooldowns->SaveCooldowns();

    // Either the screens manager or the control editor may be missing. The conditional turns both
    // cases into a null editor, and the stored button layout is then kept.
    const auto screens = GameUIScreensManager::Existing();
    if (const auto editor = screens ? screens->Screen<ControlSetupMenu>("controlSetupMenu") : nullptr)
        save.controlBtnSaveDataList = editor->SaveControl();

    // Handed over through the save manager's own method instead of a direct assignment, as the
    // ground items and chests are, so the way it is stored is decided there.
    if (auto paint = PaintableSurfaceManager::Existing()) save.SavePaintableSurfaceData(paint->Save());

    if (const auto tools = ToolsManager::Existing()) save.toolsDataList = tools->Save();

    if (const auto bag = TrashBagTool::OfPlayer()) save.trashBagCurrentThreshold = bag->CurrentThreshold();

    if (auto skills = SkillManager::Existing()) save.unlockedSkillList = skills->SaveUnlockedSkills();
}

void GatherBusiness(OfflineDataManager& save) {
    if (const auto business = BusinessManager::Existing()) {
        // The stain and trash spawners are tested one by one, since a business may have either
        // without the other. The list of the missing one stays as it was.
        if (business->spawnStainManager) save.spawnedStainList = business->spawnStainManager->SaveObjActiveAmount(0);
        if (business->spawnTrashManager) save.spawnedTrashList = business->spawnTrashManager->SaveObjActiveAmount(0);
    }

    if (auto business = BusinessManager::Existing(); business && business->billSystem) {
        save.businessWaterBillList = business->billSystem->SaveWaterBill();
        save.businessElecBillList = business->billSystem->SaveElectricityBill();
        save.businessCurrentLoanPaidAmt = business->loanSystem->Save();
    }

    // Tier index, XP within the tier and challenge progress are taken together, so the record
    // never pairs a new tier with the XP of the one before.
    if (auto rank = BusinessTierSystem::Existing()) {
        save.businessCurrTierIdx = rank->SaveCurrTierIdx();
        save.businessTierCurrXp = rank->SaveCurrTierXP();
        save.businessTierChallengeProgress = rank->SaveChallengeProgress();
    }

    if (auto prices = FeaturePriceManager::Existing()) save.featurePriceData = prices->Save();

    if (auto staff = StaffManager::Existing()) save.staffDataList = staff->SaveStaff();

    if (auto deliveries = DeliverySystem::Existing()) save.deliveryOrderDataList = deliveries->SaveItemOnDelivery();
    if (auto mail = MailboxSystem::Existing()) save.mailboxOrderDataList = mail->SaveItemOnDelivery();

    if (auto racks = GeneralStorageRackManager::Existing()) save.generalStorageRackDataList = racks->Save();

    if (auto lights = LightSwitchManager::Existing()) save.lightSwitchState = lights->Save();

    if (auto stats = BusinessStatTrackingSystem::Existing()) {
        // Totals and daily figures go to separate fields and are read in the same pass, so both
        // include the same sales.
        save.businessStatsDataList = stats->SaveTotalStat();
        save.businessStatsDailyDataList = stats->SaveDailyStat();
    }
}

void GatherGrowth([[maybe_unused]] OfflineDataManager& save) {
    if (auto upgrades = BusinessUpgradeManager::Existing()) {
        save.businessUpgradeUnlockedList = upgrades->Save();
        save.businessFeatureUnlockedList = upgrades->SaveFeatures();
        save.floor1RoomGridUnlocked = upgrades->floor1RoomGridCurrUnlocked;
        save.floor2RoomGridUnlocked = upgrades->floor2RoomGridCurrUnlocked;
    }

    if (auto marketing = MarketingManager::Existing()) {
        save.marketingProductDataList = marketing->Save();
        // Asked only inside the marketing manager's block: a spot manager without a marketing
        // manager leaves the crowd data untouched.
        if (auto spots = MarketingProductSpotManager::Existing())
            save.marketingSpotCrowdDataList = spots->SaveCrowdThresholdData();
    }

    if (auto books = TokoBukuTeknikManager::Existing()) save.tokoBukuTeknikSaveDataList = books->Save();

    if (auto products = BusinessProductManager::Existing()) save.businessProductDataList = products->Save();

    // The tie assigns by position, so Save() must give the month first and the date second: a
    // result of 5 and 12 sets currentMonth to 5 and currentDate to 12. Swapping the two names
    // would still compile if their types convert.
    if (auto calendar = CalendarSystem::Existing()) std::tie(save.currentMonth, save.currentDate) = calendar->Save();
    if (auto specialDays = DayEventHandler::Existing()) save.eventDaySaveData = specialDays->Save();

    if (auto daily = DailyChallengeManager::Existing()) {
        // The PC day counter and the mobile reset timestamp are both stored whatever the platform,
        // with no condition between them.
        save.dailyChallengeData = daily->Save();
        save.dailyChallengePcDayCounter = daily->SavePcDayCounter();
        save.dailyChallengeMobileLastResetTimestamp = daily->SaveMobileLastResetTimestamp();
    }

    if (const auto phone = SmartphoneUIScript::OfPlayer())
        save.randomizedRedeemCodesList = phone->redeemCodePanel->Save();
}

void GatherStallAndTown(OfflineDataManager& save) {
    if (const auto casino = CasinoManager::Existing()) {
        save.casinoCounterPlay = casino->CounterPlay();
        save.casinoCounterWin = casino->CounterWin();
        save.casinoClosed = casino->IsClosed();
    }

    if (auto broth = BrothBuffManager::Existing()) save.brothBuffData = broth->Save();

    if (auto kitchen = PundoSystem::Existing()) save.pundoAssemblingTableData = kitchen->assemblingSystem->Save();
    if (auto gas = GasTankSystem::Existing()) save.gasSystemData = gas->Save();

    if (auto weather = WeatherSystem::Existing()) save.weatherSaveData = weather->Save();

    // Called for its effect alone: unlike its neighbours, it gives nothing that is assigned to a
    // field here.
    if (auto rating = BusinessRatingSystem::Existing()) rating->Save();

    if (auto comments = CustomerCommentSystem::Existing()) save.customerCommentDataList = comments->Save();

    if (auto stickers = StickerManager::Existing()) save.stickerSaveDataList = stickers->SaveStickers();
    if (auto banner = CustomizeSystem::Existing()) {
        save.equippedSignId = banner->SaveEquipedSign();
        save.unlockedSignId = banner->SaveListOwnedSign();
        save.customizeSystemData = banner->Save();
    }

    if (auto table = KuahMiniGameTable::Existing()) save.kalduTableData = table->Save();

    if (auto market = PasarMalamManager::Existing()) save.pasarMalamDataList = market->Save();
    if (auto poles = BirdPoleManager::Existing()) save.birdPoleData = poles->Save();
    if (auto plants = PlantSystem::Existing()) save.landPlantList = plants->SavePlantProgress();

    // The drink stock belongs to one kind of staff member, not to the staff manager, so it takes a
    // second lookup by type. With no such member the last stored stock remains.
    if (const auto staff = StaffManager::Existing()) {
        if (const auto drinks = staff->GetStaff<StaffDrink>(StaffTypeEnum::StaffDrink)) {
            save.staffDrinkInventoryDataList = drinks->Save();
        }
    }
}

void GatherLooksAndSecrets(OfflineDataManager& save) {
    // Existing is not enough here: the system must also report that it has its loaded data, and no
    // main menu may be present. Otherwise the unlocked lists and equipped parts it holds before
    // loading would overwrite the stored ones.
    if (const auto cosmetics = BuildingCosmeticSystem::Existing();
        cosmetics && cosmetics->HasLoadData() && !MainMenuManager::HasInstance()) {
        using Part = BuildingCosmeticTypeEnum;
        save.unlockedGerobakBuildingCosmeticList = cosmetics->GetSaveListUnlockedCosmetics(Part::GerobakPundo);
        save.equippedGerobakBuildingCosmetic = cosmetics->GetEquippedCosmeticID(Part::GerobakPundo);
        save.unlockedAtapBuildingCosmeticList = cosmetics->GetSaveListUnlockedCosmetics(Part::AtapRumah);
        save.equippedAtapBuildingCosmetic = cosmetics->GetEquippedCosmeticID(Part::AtapRumah);
        save.unlockedPlangBuildingCosmeticList = cosmetics->GetSaveListUnlockedCosmetics(Part::PlangRestorant);
        save.equippedPlangBuildingCosmetic = cosmetics->GetEquippedCosmeticID(Part::PlangRestorant);
    }

    // The lists of unlocked skins are the save manager's own already.
    if (!MainMenuManager::HasInstance()) {
        // The same caution as for the building cosmetics: before a skin manager is initialised,
        // its equipped ids do not yet reflect the saved game, and copying them would lose the
        // player's choice. The player's and the customers' skins are tested separately.
        if (const auto skins = PlayerSkinManager::Existing(); skins && skins->HasInitialized()) {
            save.playerEquippedCosmetics = skins->GetEquippedSkinIds();
        }
        if (const auto skins = NPCSkinManager::Existing(); skins && skins->HasInitialized()) {
            save.npcEquippedCosmetics = skins->GetAllEquippedSkinIds();
        }
    }

    // The backroom receives the list itself and changes it in place, so what happens to the
    // entries already there is up to GatherInto. This also runs in the main menu, outside the test
    // above.
    if (const auto backroom = EasterEggBackroom::Existing()) backroom->GatherInto(save.dailyStringList);
}

}  // namespace

// Does not include the general values: a save that is to hold the money, XP, day and health as
// they are now needs GatherGeneralValues as well.
void GatherGameState(OfflineDataManager& save) {
    GatherQuestsAndControls(save);
    GatherBelongings(save);
    GatherBusiness(save);
    GatherGrowth(save);
    GatherStallAndTown(save);
    GatherLooksAndSecrets(save);
}

// The game manager is used without a test, so this must be called where one is available. The
// level, popularity, clock and player blocks are optional and keep the old values when absent.
void GatherGeneralValues(OfflineDataManager& save) {
    const auto game = GameManager::Instance();
    save.money = game->GetCurrency(MoneyType::Lp);
    save.moneyMp = game->GetCurrency(MoneyType::Crystal);
    save.moneyTicket = game->GetCurrency(MoneyType::Ticket);
    save.moneyMaterial = game->GetCurrency(MoneyType::BuildingMaterial);
    save.boostCustToken = game->boostCustToken;

    // Only the running total is taken from the progress, for the level and for the popularity
    // alike.
    if (auto level = LevelXPManager::Existing()) save.totalLevelXP = level->Progress().totalXP;
    if (auto popularity = RatingManager::Existing()) save.totalRatingXP = popularity->Progress().totalXP;

    if (auto clock = DayNightManager::Existing()) {
        // Time and day are read from the same clock together, so that they describe one moment.
        // The day id is converted to int and must fit its range.
        save.currTime = clock->timeOfDay;
        save.currDay = static_cast<int>(clock->GetDayID());
    }

    if (const auto player = PlayerScript::Existing()) {
        save.currHealth = player->playerHealth->SaveHealth();
        save.currMaxHealth = player->playerHealth->SaveMaxHealth();
    }
}

}  // namespace pundo
