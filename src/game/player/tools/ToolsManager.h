#pragma once

#include <string>
#include <vector>

#include "game/framework/ItemPrice.h"
#include "game/framework/Singleton.h"
#include "game/player/ToolsSaveData.h"
#include "game/player/tools/ToolTypeEnum.h"

namespace pundo {

class BuildItem;

// One level of a tool.
struct ToolsTiers {
    static void Describe(Type<ToolsTiers>& type);

    std::string itemData;  // an item's id
    ItemPrice unlockPrice;
    int displayedValue = 0;  // the figure on the upgrade screen
};

// One hand tool: its levels, the one that the player owns, and the hand slot that holds it.
struct ToolsContainerClass {
    static constexpr int kLocked = -1;  // no tier: the tool is locked

    static void Describe(Type<ToolsContainerClass>& type);

    bool isToolMaxTier() const { return currTier + 1 == Count(tiers); }
    // The business has the rank for the next tier, or there is no next tier.
    bool isToolUpgradeable() const;
    // Empty while it is locked.
    Ref<BuildItem> GetCurrTool() const;
    // Null at the last tier.
    const ToolsTiers* GetNextTierStats() const;
    // By the level shown to the player, which counts from 1.
    const ToolsTiers& GetTierStats(int level) const { return tiers.at(level - 1); }
    // The item that an upgrade from this tier gives.
    Ref<BuildItem> GetTier(int tier) const;
    void RefreshToolInInventory() const;

    ToolTypeEnum typeEnum{};
    int slotIdx = 0;  // index of the tool's slot
    std::vector<ToolsTiers> tiers;
    int defaultTier = kLocked;  // index into tiers, or kLocked
    int currTier = kLocked;     // index into tiers, or kLocked
    std::string upgradeAttributeStringID;
    std::string upgradeDescStringID;
    bool skipForMaxToolAchievement = false;
};

// Sells the player's tools and their upgrades, and keeps the current tier of each in its own hand slot.
class ToolsManager : public SingletonSceneSpecific<ToolsManager> {
public:
    static void Describe(Type<ToolsManager>& type);

    // Only the first call counts.
    void Load(const std::vector<ToolsSaveData>& saveData);
    std::vector<ToolsSaveData> Save() const;

    void UnlockTool(ToolTypeEnum toolType);
    // True when the next tier was bought.
    bool UpgradeTool(ToolTypeEnum toolType);

    // -1 for a tool that is locked or unknown.
    int GetToolCurrTier(ToolTypeEnum toolType) const;
    bool IsToolUnlocked(ToolTypeEnum toolType) const { return GetToolCurrTier(toolType) >= 0; }
    bool IsToolUpgradedMax(ToolTypeEnum toolType) const;
    bool IsAllToolUpgraded() const;
    // Null when there is none.
    const ToolsContainerClass* GetToolContainer(ToolTypeEnum toolType) const;
    const ToolsContainerClass* GetToolContainer(int slotIdx) const;
    void CheckAchievementUpgradeAllTools();

    std::vector<ToolsContainerClass> toolsList;  // in the order of the wheel
    bool vrendelPentunganBuff = false;           // the baton hits half as hard again

private:
    void OnFirstFrame() override;

    bool hasInit = false;
};

}  // namespace pundo
