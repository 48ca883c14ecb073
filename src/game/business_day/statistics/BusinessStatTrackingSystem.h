#pragma once

#include <vector>

#include "game/business_day/BusinessDaySaveData.h"
#include "game/framework/Singleton.h"

namespace pundo {

// A statistic is held as it is saved.
using BusinessStatContainer = BusinessStatSaveData;

// Running totals of what has happened in the business, for all time and for today. A statistic comes into being when
// it is first used, and that raises its event too.
class BusinessStatTrackingSystem : public SceneInstance<BusinessStatTrackingSystem> {
public:
    using Stats = std::vector<BusinessStatContainer>;

    static void Describe(Type<BusinessStatTrackingSystem>& type);

    // The day counter; a new game is on day 1.
    int CurrentDay() { return FloorToInt(GetTotalStatValue(BusinessStatTypeEnum::CurrentDay)); }

    // Both are rounded to two decimals.
    float GetTotalStatValue(BusinessStatTypeEnum type);
    float GetDailyStatValue(BusinessStatTypeEnum type);

    void AddTotalStat(BusinessStatTypeEnum type, float valueAdded);
    void AddDailyStat(BusinessStatTypeEnum type, float valueAdded);
    void AddTotalAndDailyStat(BusinessStatTypeEnum type, float valueAdded);
    void SetTotalStat(BusinessStatTypeEnum type, float value);
    void SetDailyStat(BusinessStatTypeEnum type, float value);
    void ResetDailyStat() { dailyStats.clear(); }

    const Stats& SaveTotalStat() const { return totalStats; }
    const Stats& SaveDailyStat() const { return dailyStats; }
    void LoadTotalStat(Stats rows) { totalStats = std::move(rows); }
    void LoadDailyStat(Stats rows) { dailyStats = std::move(rows); }

    // Both carry the new value.
    Event<BusinessStatTypeEnum, float> OnTotalStatChanged;
    Event<BusinessStatTypeEnum, float> OnDailyStatChanged;

private:
    // The reference lasts until another statistic is first used.
    BusinessStatContainer& GetTotalStat(BusinessStatTypeEnum type);
    BusinessStatContainer& GetDailyStat(BusinessStatTypeEnum type);

    Stats totalStats;
    Stats dailyStats;
};

}  // namespace pundo
