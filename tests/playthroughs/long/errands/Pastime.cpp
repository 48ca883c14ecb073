/*
 * Times each pastime's Play and prints the result, and gives the pastimes their shared checks of
 * purse and lesson.
 */
#include "playthroughs/long/errands/Pastime.h"

#include <fmt/format.h>

#include <chrono>

#include "engine/core/Time.h"
#include "game/framework/GameManager.h"
#include "game/progression/Ledger.h"
#include "game/quests/core/QuestManager.h"

namespace pundo {

std::string Pastime::Run(Stallkeeper& player) {
    // Day and clocks are read before Play, so the row names the day on which the pastime began. If
    // Play throws, no row is printed.
    const int day = Ledger::Day();
    const float played = Time::Now();
    const auto wall = std::chrono::steady_clock::now();
    std::string did = Play(player);
    fmt::print("{}: on day {}, {:.0f} s of play, {:.1f} s of wall time: {}\n", Name(), day, Time::Now() - played,
               std::chrono::duration<float>(std::chrono::steady_clock::now() - wall).count(),
               did.empty() ? "nothing" : did);
    return did;
}

float Pastime::Purse(MoneyType type) {
    return GameManager::Existing()->GetCurrency(type);
}

bool Pastime::LessonUnderWay() {
    const std::string& lesson = QuestManager::TrackedID(QuestType::Tutorial);
    // An empty ID means that no tutorial is tracked.
    return !lesson.empty() && !lesson.starts_with("tutor-feature-bird-feeding");
}

}  // namespace pundo
