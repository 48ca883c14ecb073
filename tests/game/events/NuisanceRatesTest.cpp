#include <map>

#include "game/events/core/GameEventManager.h"
#include "support/game/DayTest.h"

namespace pundo {
namespace {

// How often the town's nuisances come, with every kind unlocked, over many business days: each kind about one day in
// seven, so that a day brings one or two. The days are played
// by the event core's own countdown and roll, a game minute to the second: open from 07:00 to 19:00 with a diner in
// the stall, and then the night until the next morning. A kind is counted on a day when one of its rolls succeeds.
class NuisanceRates : public DayTest {
protected:
    static constexpr int kDays = 300;

    struct Stretch {
        float from, to;  // hours
        bool open;
    };

    // Counts down every idle timed event that is available now, a second at a time, as the manager does in its frames.
    void Pass(const Stretch& stretch, std::map<std::string, bool>& came) {
        if (Business().IsBusinessOpen() != stretch.open) Business().SetIsBusinessOpen(stretch.open);
        SetHour(stretch.from);
        const int seconds = static_cast<int>((stretch.to - stretch.from) * 60);
        for (int second = 0; second < seconds; ++second) {
            for (const Ref<GameEvent>& event : GameEventManager::Existing()->Events()) {
                if (!event || event->triggerType != TriggerType::TimeInterval) continue;
                if (!event->IsEventAvailable() || !event->enable || event->chances <= 0) continue;
                if (!event->IsRankingAvailable()) continue;
                const float left = event->CurrentTriggerTimer() - 1;
                if (left > 0) {
                    event->LoadEventData(left, event->CurrentDayCounter());
                    continue;
                }
                event->LoadEventData(event->GetEventTimeInterval(), event->CurrentDayCounter());
                if (event->RollChances()) came[event->eventID] = true;
            }
        }
    }
};

// The first sixty days are reported as a player would count them; the bounds hold over three hundred, so that a change
// elsewhere in the nuisances' draws does not move a kind across them by chance.
TEST_F(NuisanceRates, EachKindComesNowAndThenAndADayBringsOneOrTwo) {
    StartGame({.day = 6, .rank = 5, .seats = 4});
    GameEventManager::Existing()->SetActiveManager(false);  // the days below are counted here alone
    SeatDiner();                                            // a diner in the stall all day, as a working day has
    struct Tally {
        std::map<std::string, int> days;  // by kind
        int withAny = 0;
        int total = 0;
        int count = 0;

        std::string Report() const {
            std::string line = fmt::format("days in {}:", count);
            for (const auto& [id, n] : days) line += fmt::format(" {} {}%", id, n * 100 / count);
            return line + fmt::format("; days with one {}%, kinds a day {:.2f}", withAny * 100 / count,
                                      static_cast<float>(total) / count);
        }
    };
    Tally sixty, all;
    for (const Ref<GameEvent>& event : GameEventManager::Existing()->Events()) {
        if (event->triggerType == TriggerType::TimeInterval) all.days[event->eventID] = 0;
    }
    ASSERT_GE(all.days.size(), 10u);
    for (int day = 0; day < kDays; ++day) {
        std::map<std::string, bool> came;
        for (const Stretch& stretch :
             {Stretch{7, 18, true}, Stretch{18, 19, true}, Stretch{19, 24, false}, Stretch{0, 7, false}}) {
            Pass(stretch, came);
        }
        for (const auto& [id, yes] : came) all.days[id] += yes ? 1 : 0;
        all.total += static_cast<int>(came.size());
        all.withAny += came.empty() ? 0 : 1;
        if (++all.count == 60) sixty = all;
    }
    std::puts(sixty.Report().c_str());
    std::puts(all.Report().c_str());
    for (const auto& [id, count] : all.days) {
        EXPECT_LE(count, kDays / 4) << id << " comes more often than one day in four";
        EXPECT_GE(count, kDays / 25) << id << " hardly ever comes";
    }
    EXPECT_GE(all.withAny, kDays * 6 / 10) << all.Report();
    EXPECT_GE(all.total, kDays) << all.Report();
    EXPECT_LE(all.total, kDays * 2) << all.Report();
}

}  // namespace
}  // namespace pundo
