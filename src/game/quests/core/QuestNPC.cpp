/*
 * Loads the data of a quest step and answers questions about it: which icons and item names to
 * show, and whether its conditions are met. Each condition has its own method, and callers such as
 * QuestNPCHolder::IsFirstQuestAvailable combine them. The answers are worked out on each call from
 * the ledger, the clock, the staff and the saved game, and nothing is cached here. A condition
 * left at its default holds the step back in none of these methods, apart from the rank, which is
 * still compared with 0.
 */
#include "game/quests/core/QuestNPC.h"

#include "engine/core/Format.h"
#include "game/business_day/clock/DayNightManager.h"
#include "game/framework/GameManager.h"
#include "game/framework/localisation/Localize.h"
#include "game/items/definitions/BuildItem.h"
#include "game/progression/Ledger.h"
#include "game/quests/Quests.h"
#include "game/save/OfflineDataManager.h"
#include "game/staff/StaffManager.h"

namespace pundo {

void QuestMarkableContainer::Describe(Type<QuestMarkableContainer>& type) {
    type.Field("sceneLocation", &QuestMarkableContainer::sceneLocation).Required();
    type.Field("markableTargetIDEnum", &QuestMarkableContainer::markableTargetIDEnum).Required();
}

void QuestNPC::Describe(Type<QuestNPC>& type) {
    // The one required field, since the other code finds steps, their claims and their rewards by
    // this id.
    type.Field("QuestID", &QuestNPC::QuestID).Required();
    type.Field("MaxProgress", &QuestNPC::MaxProgress);
    // May be left out within a chain: QuestNPCHolder::OnLoaded fills it with the id of the
    // following step.
    type.Field("NextQuestID", &QuestNPC::NextQuestID).Names("quest");
    type.Field("questType", &QuestNPC::questType);
    type.Field("questNameStringID", &QuestNPC::questNameStringID).Names("text");
    type.Field("questDescStringID", &QuestNPC::questDescStringID).Names("text");
    type.Field("objIconType", &QuestNPC::objIconType);
    type.Field("objIconBuildItems", &QuestNPC::objIconBuildItems);
    type.Field("customIconQuest", &QuestNPC::customIconQuest);
    type.Field("hideProgress", &QuestNPC::hideProgress);
    type.Field("showQuestOnQuestLog", &QuestNPC::showQuestOnQuestLog);
    type.Field("showDetailsOnUpcomingQuest", &QuestNPC::showDetailsOnUpcomingQuest);
    type.Field("isPlayStartQuestSFX", &QuestNPC::isPlayStartQuestSFX);
    type.Field("isPlayFinishQuestSFX", &QuestNPC::isPlayFinishQuestSFX);
    type.Field("markableType", &QuestNPC::markableType);
    type.Field("markableList", &QuestNPC::markableList);
    type.Field("minLevelRequirement", &QuestNPC::minLevelRequirement);
    type.Field("laundryRankRequirement", &QuestNPC::laundryRankRequirement);
    type.Field("dayRequirement", &QuestNPC::dayRequirement);
    type.Field("unlockedWithAnyStaff", &QuestNPC::unlockedWithAnyStaff);
    type.Field("staffUnlockRequirement", &QuestNPC::staffUnlockRequirement);
    type.Field("availableTime", &QuestNPC::availableTime);
    type.Field("showOnQuestLogWhenTheseQuestsDone", &QuestNPC::showOnQuestLogWhenTheseQuestsDone).Names("quest");
    type.Field("hideBasedOnGender", &QuestNPC::hideBasedOnGender);
    type.Field("showOnQuestLogIfPlayerGender", &QuestNPC::showOnQuestLogIfPlayerGender);
    type.Field("availableOnPlatform", &QuestNPC::availableOnPlatform);
    type.Field("questProgressedBySleeping", &QuestNPC::questProgressedBySleeping);
    type.Field("autoClaimReward", &QuestNPC::autoClaimReward);
    type.Field("rewardsMobile", &QuestNPC::rewardsMobile);
    type.Field("completeAchievement", &QuestNPC::completeAchievement);
    type.Field("achToComplete", &QuestNPC::achToComplete);
    type.Field("statBuffOnComplete", &QuestNPC::statBuffOnComplete);
}

void QuestNPC::CompleteAchievement() const {
    if (completeAchievement) Ledger::AddAchievement(achToComplete);
}

std::vector<Sprite> QuestNPC::GetQuestIcons() const {
    std::vector<Sprite> icons;
    switch (objIconType) {
        case QuestObjectiveIconType::Lp: return {GameManager::Instance()->GetSpriteCurrency(MoneyType::Lp)};
        case QuestObjectiveIconType::Crystal: return {GameManager::Instance()->GetSpriteCurrency(MoneyType::Crystal)};
        case QuestObjectiveIconType::CustomIcons: return customIconQuest;
        case QuestObjectiveIconType::Items:
            for (const auto& item : objIconBuildItems) {
                // Empty references are skipped, so there can be fewer icons than entries in the
                // list, or none at all.
                if (item) icons.push_back(item->ItemSprite());
            }
            break;
        case QuestObjectiveIconType::None: break;
    }
    return icons;
}

// Empty unless the objective shows items, even if objIconBuildItems is filled. It skips the same
// empty references as GetQuestIcons, so names and icons stay in step.
std::string QuestNPC::GetItemNamesString() const {
    if (objIconType != QuestObjectiveIconType::Items) return "";
    std::vector<std::string> names;
    for (const auto& item : objIconBuildItems) {
        if (item) names.push_back(Localize(item->itemNameID));
    }
    return Join(names, ", ");
}

bool QuestNPC::IsQuestAvailableTime() const {
    if (availableTime == QuestAvailableTime::AllTheTime) return true;
    const auto clock = DayNightManager::Existing();
    // Without a clock the time of day is unknown, and a step bound to day or night counts as
    // closed.
    if (!clock) return false;
    // After a jump of the hour, the half of the day follows only on the next frame. Either will do.
    if (availableTime == QuestAvailableTime::DaytimeOnly) return !clock->IsNight() || clock->IsInDayWindow();
    return clock->IsNight() || !clock->IsInDayWindow();
}

bool QuestNPC::IsLaundryRankRequirementMet() const {
    return Ledger::Rank() >= laundryRankRequirement;
}

bool QuestNPC::IsStaffUnlockRequirementMet() const {
    // This flag takes the place of the list: with it set, the ids in staffUnlockRequirement are
    // not looked at.
    if (unlockedWithAnyStaff) return IsAnyStaffHired();
    const auto staff = StaffManager::Existing();
    // An empty list is met even without a StaffManager; with ids in it, a missing manager means
    // the requirement is not met.
    return std::ranges::all_of(staffUnlockRequirement,
                               [&](const std::string& id) { return staff && staff->IsStaffUnlocked(id); });
}

bool QuestNPC::IsDayRequirementMet() const {
    // Zero or less means no requirement. With 5, the step opens on day 5 itself and stays open
    // afterwards.
    return dayRequirement <= 0 || Ledger::Day() >= dayRequirement;
}

bool QuestNPC::IsQuestsNeededCompleted() const {
    // All the listed steps must be claimed, not just finished. Blank entries count as met, and so
    // does an empty list.
    return std::ranges::all_of(showOnQuestLogWhenTheseQuestsDone,
                               [](const std::string& id) { return id.empty() || Quests::Claimed(id); });
}

bool QuestNPC::IsGenderPlayerSuitable() const {
    // The gender in the save matters only when hideBasedOnGender is set; otherwise
    // showOnQuestLogIfPlayerGender has no effect.
    return !hideBasedOnGender || OfflineDataManager::Instance()->gender == showOnQuestLogIfPlayerGender;
}

}  // namespace pundo
