/*
 * Keeps one list of statistics for all time and one for the day, and announces changes through an
 * event for each. Reads and writes both go through FindOrStart, so even a getter can add a row and
 * raise an event. Additions end in the setters, which store the unrounded sum, while the public
 * getters round. The saved section at the end copies the lists to and from the save, and loading
 * replaces them without raising either event.
 */
#include "game/business_day/statistics/BusinessStatTrackingSystem.h"
#include "game/business_day/BusinessDaySaveData.h"
#include "game/save/OfflineDataManager.h"
#include "game/save/SavedSection.h"

namespace pundo {
namespace {

BusinessStatContainer& FindOrStart(BusinessStatTrackingSystem::Stats& stats, BusinessStatTypeEnum type,
                                   const Event<BusinessStatTypeEnum, float>& changed) {
    if (BusinessStatContainer* stat = FindBy(stats, &BusinessStatContainer::type, type)) return *stat;
    const float start = type == BusinessStatTypeEnum::CurrentDay ? 1 : 0;
    // Remembers the place rather than a reference: a handler of the event may start another
    // statistic, and the vector may then move its rows. Appending leaves this index valid.
    const std::size_t index = stats.size();
    stats.push_back({type, start});
    changed.Raise(type, start);
    return stats.at(index);
}

// For example, 3.14159 becomes 314.159, then 314, then 3.14. The literal 100.0 makes the product a
// double.
float RoundToHundredths(float value) {
    // A float has too few digits to hold a sum of money a hundredfold.
    return static_cast<float>(std::nearbyint(value * 100.0) / 100);
}

}  // namespace

void BusinessStatTrackingSystem::Describe(Type<BusinessStatTrackingSystem>& type) {
    type.Register();
}

BusinessStatContainer& BusinessStatTrackingSystem::GetTotalStat(BusinessStatTypeEnum type) {
    return FindOrStart(totalStats, type, OnTotalStatChanged);
}

BusinessStatContainer& BusinessStatTrackingSystem::GetDailyStat(BusinessStatTypeEnum type) {
    // The day counter lives only among the totals, so clearing the daily list does not touch it.
    if (type == BusinessStatTypeEnum::CurrentDay) return GetTotalStat(type);
    return FindOrStart(dailyStats, type, OnDailyStatChanged);
}

float BusinessStatTrackingSystem::GetTotalStatValue(BusinessStatTypeEnum type) {
    return RoundToHundredths(GetTotalStat(type).value);
}

float BusinessStatTrackingSystem::GetDailyStatValue(BusinessStatTypeEnum type) {
    return RoundToHundredths(GetDailyStat(type).value);
}

void BusinessStatTrackingSystem::AddTotalStat(BusinessStatTypeEnum type, float valueAdded) {
    // Adds to the unrounded value, so that small amounts are not lost: three additions of 0.004
    // make about 0.012, which reads as 0.01, although each alone would read as 0.
    SetTotalStat(type, GetTotalStat(type).value + valueAdded);
}

void BusinessStatTrackingSystem::AddDailyStat(BusinessStatTypeEnum type, float valueAdded) {
    SetDailyStat(type, GetDailyStat(type).value + valueAdded);
}

void BusinessStatTrackingSystem::AddTotalAndDailyStat(BusinessStatTypeEnum type, float valueAdded) {
    AddTotalStat(type, valueAdded);
    AddDailyStat(type, valueAdded);
}

void BusinessStatTrackingSystem::SetTotalStat(BusinessStatTypeEnum type, float value) {
    // Stored before the event is raised, so that a handler reading the statistic sees the new
    // value.
    GetTotalStat(type).value = value;
    OnTotalStatChanged.Raise(type, value);
}

void BusinessStatTrackingSystem::SetDailyStat(BusinessStatTypeEnum type, float value) {
    GetDailyStat(type).value = value;
    OnDailyStatChanged.Raise(type, value);
}

namespace {

// Its part of the saved game (save/SavedSection.h).
[[maybe_unused]] const bool savedSection = SavedSections::Add({
    .place = "business-stats",
    .load =
        [](OfflineDataManager& save) {
            if (const auto stats = BusinessStatTrackingSystem::Existing()) {
                stats->LoadTotalStat(save.businessStatsDataList);
                stats->LoadDailyStat(save.Part<BusinessDaySaved>().businessStatsDailyDataList);
            }
        },
    .gather =
        [](OfflineDataManager& save) {
            if (auto stats = BusinessStatTrackingSystem::Existing()) {
                save.businessStatsDataList = stats->SaveTotalStat();
                save.Part<BusinessDaySaved>().businessStatsDailyDataList = stats->SaveDailyStat();
            }
        },
});

}  // namespace

}  // namespace pundo
