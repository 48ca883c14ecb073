/*
 * Keeps two lists side by side: the goals, read from resources on creation, and one saved record
 * for each goal, made by Load. Progress and claims live in the records, while targets and groups
 * come from the goals, and the id joins the two. Until Load has run there are no records, so
 * reports of progress are lost and queries read as not begun. The saved game calls Load and Save
 * through the section registered at the end.
 */
#include "game/rewards/achievements/AchievementManager.h"

#include "engine/data/Resources.h"
#include "game/framework/MobileAchievementManager.h"
#include "game/save/OfflineDataManager.h"
#include "game/save/SavedSection.h"

namespace pundo {

void AchievementManager::Describe(Type<AchievementManager>& type) {
    type.Field("goalsPath", &AchievementManager::goalsPath);
}

void AchievementManager::OnCreate() {
    SceneInstance::OnCreate();
    listAchievementData = Resources::LoadAll<AchievementData>(goalsPath);
}

// Goals of one group advance together, each in its own record. With targets of 10 and 50 and both
// at 8, a counter of 5 brings both to 13: the first is reported as unlocked, the second goes on.
// Progress may therefore end above the target.
void AchievementManager::AddAchievementProgress(AchievementGroup group, int counter) {
    for (const auto& goal : listAchievementData) {
        SaveAchievementData* record = goal->group == group ? GetSaveData(goal->achievementID) : nullptr;
        if (!record || record->progress >= goal->achievementMax) continue;
        record->progress += counter;
        if (record->progress >= goal->achievementMax)
            MobileAchievementManager::Instance()->UnlockAchievement(goal->achievementID);
    }
}

void AchievementManager::ResetAchievementProgress(std::string_view id) {
    if (SaveAchievementData* record = GetSaveData(id)) record->progress = 0;
}

void AchievementManager::ResetAchievementProgress(AchievementGroup group) {
    for (const auto& goal : listAchievementData) {
        if (goal->group == group) ResetAchievementProgress(goal->achievementID);
    }
}

// The pointer leads into saveAchievementData, so writing through it changes what Save stores.
SaveAchievementData* AchievementManager::GetSaveData(std::string_view id) {
    return FindBy(saveAchievementData, &SaveAchievementData::id, id);
}

Ref<AchievementData> AchievementManager::GetAchievementDataFromSource(std::string_view id) const {
    const auto* found = FindIf(listAchievementData, [&](const auto& goal) { return goal->achievementID == id; });
    return found ? *found : nullptr;
}

int AchievementManager::GetCurrAchievementProgress(std::string_view id) const {
    const auto* record = FindBy(saveAchievementData, &SaveAchievementData::id, id);
    return record ? record->progress : 0;
}

bool AchievementManager::IsAchievementCompleted(std::string_view id) const {
    const auto goal = GetAchievementDataFromSource(id);
    // Without _isLoad, a goal with a target of 0 would read as completed before the saved game is
    // in.
    return _isLoad && goal && GetCurrAchievementProgress(id) >= goal->achievementMax;
}

bool AchievementManager::IsAchievementClaimed(std::string_view id) const {
    const auto* record = FindBy(saveAchievementData, &SaveAchievementData::id, id);
    return record && record->claimed;
}

// Within a group the goals keep their loaded order, on which the cards rely for their first and
// last goal.
OrderedMap<AchievementGroup, AchievementManager::Goals> AchievementManager::GoalsByGroup() const {
    OrderedMap<AchievementGroup, Goals> groups;
    for (const auto& goal : listAchievementData) groups[goal->group].push_back(goal);
    return groups;
}

int AchievementManager::GetAchievementGroupCompletedAmount() const {
    const auto isClaimed = [this](const auto& goal) { return IsAchievementClaimed(goal->achievementID); };
    int completed = 0;
    // A group exists only if it has a goal, so all_of never counts an empty one.
    for (const auto& [group, goals] : GoalsByGroup()) completed += std::ranges::all_of(goals, isClaimed);
    return completed;
}

void AchievementManager::Load(const std::vector<SaveAchievementData>& saved) {
    // Only the first call has an effect; a second would add every record again.
    if (std::exchange(_isLoad, true)) return;
    for (const auto& goal : listAchievementData) saveAchievementData.push_back({goal->achievementID});
    // Saved rows replace the fresh records. A row whose goal is gone finds no record, and so is
    // missing from the next Save.
    for (const SaveAchievementData& row : saved) {
        if (SaveAchievementData* record = GetSaveData(row.id)) *record = row;
    }
}

void AchievementManager::Save() const {
    // Before Load the list is empty, and storing it would wipe the saved progress.
    if (_isLoad) OfflineDataManager::Instance()->achievementDataList = saveAchievementData;
}

namespace {

// Its part of the saved game (save/SavedSection.h).
[[maybe_unused]] const bool savedSection = SavedSections::Add({
    .place = "achievements",
    .load =
        [](OfflineDataManager& save) {
            if (const auto achievements = AchievementManager::Existing()) achievements->Load(save.achievementDataList);
        },
    .gather =
        [](OfflineDataManager&) {
            if (auto achievements = AchievementManager::Existing()) achievements->Save();
        },
});

}  // namespace

}  // namespace pundo
