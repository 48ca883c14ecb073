/*
 * Holds the tier that the player owns of each tool, sells the next one and mirrors the result in
 * the inventory. Unlocking and upgrading share one purchase path: check the price, take the money,
 * raise currTier, then refresh the hand slot. The tier index is the state that the rest derives
 * from, with -1 for locked, so each change of it is followed by RefreshToolInInventory. Loading
 * sets the tiers from the saved game or the defaults, and a successful purchase saves the game at
 * once.
 */
#include "game/player/tools/ToolsManager.h"

#include "game/framework/GameManager.h"
#include "game/framework/audio/AudioManager.h"
#include "game/framework/diagnostics/AnalyticsServiceManager.h"
#include "game/items/DataManager.h"
#include "game/items/definitions/BuildItem.h"
#include "game/items/inventory/InventoryManager.h"
#include "game/player/ToolsSaveData.h"
#include "game/progression/Ledger.h"
#include "game/progression/level/LevelXPManager.h"
#include "game/quests/Tutorials.h"
#include "game/save/OfflineDataManager.h"
#include "game/save/SavedSection.h"
#include "game/ui/notices/Notices.h"

namespace pundo {

namespace {

int PlayerLevel() {
    const auto levels = LevelXPManager::Existing();
    return levels ? levels->currPlayerLevel() : 0;
}

Ref<BuildItem> ItemOf(const ToolsTiers& tier) {
    return DataManager::Instance()->GetBuildItemData(tier.itemData);
}

// Unlocking is the same step as upgrading: a locked tool has currTier -1, so index 0 is bought,
// and a tool at 0 buys index 1. A next tier must exist, since at() throws past the end. A refused
// purchase changes neither the money nor the tier.
bool BuyNextTier(ToolsContainerClass& tool, int businessRank) {
    const ItemPrice& price = tool.tiers.at(tool.currTier + 1).unlockPrice;
    const auto game = GameManager::Instance();
    if (price.CheckPurchase(game->GetCurrency(price.moneyType), PlayerLevel(), businessRank) !=
        PurchaseCheck::Allowed) {
        Refuse("popup-no-money");
        return false;
    }
    game->ReduceCurrency(price.moneyType, price.BuyPrice(), false);
    ++tool.currTier;
    // Comes after the tier is raised, because the refresh reads currTier to pick the item.
    tool.RefreshToolInInventory();
    PlaySFX("Buy");
    return true;
}

void SaveGame() {
    OfflineDataManager::Instance()->SaveAllData();
}

}  // namespace

void ToolsTiers::Describe(Type<ToolsTiers>& type) {
    type.Field("itemData", &ToolsTiers::itemData).Required().Names("item");
    type.Field("displayedValue", &ToolsTiers::displayedValue);
    type.Field("unlockPrice", &ToolsTiers::unlockPrice);
}

void ToolsContainerClass::Describe(Type<ToolsContainerClass>& type) {
    using Self = ToolsContainerClass;
    type.Field("typeEnum", &Self::typeEnum).Required();
    type.Field("slotIdx", &Self::slotIdx).Required();
    type.Field("tiers", &Self::tiers);
    type.Field("defaultTier", &Self::defaultTier);
    type.Field("upgradeAttributeStringID", &Self::upgradeAttributeStringID).Names("text");
    type.Field("upgradeDescStringID", &Self::upgradeDescStringID).Names("text");
    type.Field("skipForMaxToolAchievement", &Self::skipForMaxToolAchievement);
}

// Compares the rank alone; money and player level are looked at only when buying. If the next tier
// asks for rank 3, rank 2 gives false and rank 3 gives true.
bool ToolsContainerClass::isToolUpgradeable() const {
    const ToolsTiers* next = GetNextTierStats();
    return !next || Ledger::Rank() >= next->unlockPrice.businessRankReqToBuy;
}

Ref<BuildItem> ToolsContainerClass::GetCurrTool() const {
    return HasIndex(tiers, currTier) ? ItemOf(tiers[currTier]) : nullptr;
}

const ToolsTiers* ToolsContainerClass::GetNextTierStats() const {
    // With three tiers, a locked tool gets tiers[0], a tool at 1 gets tiers[2], and a tool at 2
    // gets null because index 3 does not exist. The pointer is into the vector, so it must not be
    // kept across a change of tiers.
    return HasIndex(tiers, currTier + 1) ? &tiers[currTier + 1] : nullptr;
}

Ref<BuildItem> ToolsContainerClass::GetTier(int tier) const {
    // Takes the tier before the upgrade: 0 gives the item of tiers[1], and -1 that of the first
    // tier. The last tier has no upgrade, and at() throws for it.
    return ItemOf(tiers.at(tier + 1));
}

// The slot follows currTier, so a locked tool has its slot emptied.
void ToolsContainerClass::RefreshToolInInventory() const {
    const auto inventory = InventoryManager::Instance();
    if (const Ref<BuildItem> item = GetCurrTool()) {
        inventory->AddItemToSlot(item, nullptr, slotIdx, InventoryTypeEnum::Hand, ItemSourceChangeEnum::System);
    } else {
        inventory->DestroyItem(slotIdx, InventoryTypeEnum::Hand, ItemSourceChangeEnum::System);
    }
}

void ToolsManager::Describe(Type<ToolsManager>& type) {
    type.Field("toolsList", &ToolsManager::toolsList);
    type.Operation("UnlockTool", &ToolsManager::UnlockTool);
}

void ToolsManager::OnFirstFrame() {
    // Upgrades run this check too; here it covers tools that are already complete when the scene
    // starts.
    GameManager::WaitUntilInitialize({this, &ToolsManager::CheckAchievementUpgradeAllTools});
}

void ToolsManager::Load(const std::vector<ToolsSaveData>& saveData) {
    // A later load would otherwise overwrite tiers bought since the first one.
    if (std::exchange(hasInit, true)) return;
    for (ToolsContainerClass& tool : toolsList) {
        tool.currTier = tool.defaultTier;
        for (const ToolsSaveData& saved : saveData) {
            // A saved tier that the list no longer has is ignored and the default stays: with
            // three tiers, 2 is taken and 3 is not. Numbers below -1 become -1. If a type was
            // saved twice, the last usable entry wins.
            if (saved.typeEnum == static_cast<int>(tool.typeEnum) && saved.currTier < Count(tool.tiers)) {
                tool.currTier = std::max(saved.currTier, ToolsContainerClass::kLocked);
            }
        }
        // Runs for tools without a saved entry as well, so their default tier reaches the hand
        // slot.
        tool.RefreshToolInInventory();
    }
}

std::vector<ToolsSaveData> ToolsManager::Save() const {
    std::vector<ToolsSaveData> saveData;
    for (const ToolsContainerClass& tool : toolsList)
        saveData.push_back({static_cast<int>(tool.typeEnum), tool.currTier});
    return saveData;
}

void ToolsManager::UnlockTool(ToolTypeEnum toolType) {
    ToolsContainerClass* tool = FindBy(toolsList, &ToolsContainerClass::typeEnum, toolType);
    // The locked test keeps a second call from buying an upgrade of a tool that is already owned.
    if (tool && tool->currTier == ToolsContainerClass::kLocked && BuyNextTier(*tool, 0)) SaveGame();
}

bool ToolsManager::UpgradeTool(ToolTypeEnum toolType) {
    ToolsContainerClass* tool = FindBy(toolsList, &ToolsContainerClass::typeEnum, toolType);
    // Locked tools go through UnlockTool instead. The last tier has to be ruled out here, before
    // BuyNextTier reaches for the one after it.
    if (!tool || tool->currTier == ToolsContainerClass::kLocked || tool->isToolMaxTier()) return false;
    if (!BuyNextTier(*tool, Ledger::Rank())) return false;
    CheckAchievementUpgradeAllTools();
    // The tier has been raised by now, so an upgrade from index 0 to 1 is reported as 1.
    AnalyticsServiceManager::Instance()->ToolsUpgradedEvent(EnumName(toolType), tool->currTier);
    SaveGame();
    Tutorials::Report(Deed::ToolUpgraded);
    return true;
}

int ToolsManager::GetToolCurrTier(ToolTypeEnum toolType) const {
    const ToolsContainerClass* tool = GetToolContainer(toolType);
    return tool ? tool->currTier : ToolsContainerClass::kLocked;
}

bool ToolsManager::IsToolUpgradedMax(ToolTypeEnum toolType) const {
    const ToolsContainerClass* tool = GetToolContainer(toolType);
    return tool && tool->isToolMaxTier();
}

// Counts tools marked skipForMaxToolAchievement too, so this can be false although the achievement
// check passes. An empty list gives true.
bool ToolsManager::IsAllToolUpgraded() const {
    return std::ranges::all_of(toolsList, &ToolsContainerClass::isToolMaxTier);
}

const ToolsContainerClass* ToolsManager::GetToolContainer(ToolTypeEnum toolType) const {
    return FindBy(toolsList, &ToolsContainerClass::typeEnum, toolType);
}

const ToolsContainerClass* ToolsManager::GetToolContainer(int slotIdx) const {
    return FindBy(toolsList, &ToolsContainerClass::slotIdx, slotIdx);
}

// Keeps no record of an earlier success, so AddAchievement is called again on each check once the
// tools are done.
void ToolsManager::CheckAchievementUpgradeAllTools() {
    const auto isDone = [](const ToolsContainerClass& tool) {
        return tool.isToolMaxTier() || tool.skipForMaxToolAchievement;
    };
    if (std::ranges::all_of(toolsList, isDone)) Ledger::AddAchievement(AchievementGroup::UpgradeAllTools);
}

namespace {

// Its part of the saved game (save/SavedSection.h).
[[maybe_unused]] const bool savedSection = SavedSections::Add({
    .place = "tools",
    .load =
        [](OfflineDataManager& save) {
            if (const auto tools = ToolsManager::Existing()) tools->Load(save.Part<ToolsSaved>().toolsDataList);
        },
    .gather =
        [](OfflineDataManager& save) {
            // Without a ToolsManager the saved list is left as it is, not replaced by an empty
            // one.
            if (const auto tools = ToolsManager::Existing()) save.Part<ToolsSaved>().toolsDataList = tools->Save();
        },
});

}  // namespace

}  // namespace pundo
