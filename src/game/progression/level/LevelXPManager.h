#pragma once

#include <string>

#include "engine/ui/Sprite.h"
#include "game/framework/Singleton.h"
#include "game/progression/level/ActiveItems.h"
#include "game/progression/level/LevelProgress.h"

namespace pundo {

// The player's level. It comes from the saved experience, which nothing in play adds to.
class LevelXPManager : public SingletonSceneSpecific<LevelXPManager> {
public:
    static void Describe(Type<LevelXPManager>& type);

    // Only the first call takes the total.
    void LoadLevel(float totalExp);

    int currPlayerLevel() const { return progress.level; }
    const LevelProgress& Progress() const { return progress; }
    bool IsRequiredLevelMet(int requiredLvl) const { return progress.level >= requiredLvl; }
    bool IsCurrXPMaxed() const { return progress.totalXP >= progress.maxXPLimit - 1; }

    // Both count only in the scene of the business.
    void AddXPMultiplierItem(const std::string& itemID, Handle instanceID, float multiplier, bool isOnLoaded);
    void RemoveXPMultiplierItem(const std::string& itemID, Handle instanceID);
    float xpMultiplier() const { return 1 + activeXPMultiplierItems.Sum(); }

    Event<float> OnXPChanged;  // carries the experience inside the level
    Sprite xpPopupIcon;

private:
    void InitializeAwake() override;
    bool IsInBusinessScene() const;

    std::string laundryScene;
    int maxLevel = 20;  // a player level
    Ref<LevelXpData> levelData;
    LevelProgress progress;
    ActiveItems activeXPMultiplierItems;
    bool hasLoaded = false;
};

}  // namespace pundo
