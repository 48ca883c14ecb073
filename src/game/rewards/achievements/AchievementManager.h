#pragma once

#include <string>
#include <vector>

#include "game/framework/Singleton.h"
#include "game/rewards/achievements/AchievementData.h"
#include "game/save/records/WorkingRecords.h"

namespace pundo {

// The progress of every goal. An unknown id reads as not begun.
class AchievementManager : public SceneInstance<AchievementManager> {
public:
    using Goals = std::vector<Ref<AchievementData>>;

    static void Describe(Type<AchievementManager>& type);

    // Advances the group's unfinished goals, and reports each that this finishes.
    void AddAchievementProgress(AchievementGroup group, int counter);
    // The claimed flags stay.
    void ResetAchievementProgress(std::string_view id);
    void ResetAchievementProgress(AchievementGroup group);

    // Null for an unknown id, and before the game has loaded.
    SaveAchievementData* GetSaveData(std::string_view id);
    Ref<AchievementData> GetAchievementDataFromSource(std::string_view id) const;
    int GetCurrAchievementProgress(std::string_view id) const;
    bool IsAchievementCompleted(std::string_view id) const;
    bool IsAchievementClaimed(std::string_view id) const;
    // In the order of each group's first goal.
    OrderedMap<AchievementGroup, Goals> GoalsByGroup() const;
    // The groups whose goals are all claimed.
    int GetAchievementGroupCompletedAmount() const;

    void Load(const std::vector<SaveAchievementData>& saved);
    void Save() const;

private:
    void OnCreate() override;

    std::string goalsPath = "Achievements";  // the file or folder that holds them
    Goals listAchievementData;
    std::vector<SaveAchievementData> saveAchievementData;
    bool _isLoad = false;
};

}  // namespace pundo
