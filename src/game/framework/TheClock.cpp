#include "game/framework/TheClock.h"

namespace pundo {
namespace {

// Given by a static initialiser, before the application exists; never changed after.
ClockAnswers& Answers() {
    static ClockAnswers answers;
    return answers;
}

}  // namespace

bool TheClock::Answer(ClockAnswers answers) {
    Answers() = answers;
    return true;
}

bool TheClock::Exists() {
    return Answers().exists && Answers().exists();
}

bool TheClock::IsNight() {
    return Answers().isNight && Answers().isNight();
}

void TheClock::AtDayAndNightStart(const Callback<>& call) {
    if (Answers().atDayAndNightStart) Answers().atDayAndNightStart(call);
}

}  // namespace pundo
