#include "game/framework/TheProgress.h"

namespace pundo {
namespace {

// Given by a static initialiser, before the application exists; never changed after.
ProgressAnswers& Answers() {
    static ProgressAnswers answers;
    return answers;
}

}  // namespace

bool TheProgress::Answer(ProgressAnswers answers) {
    Answers() = answers;
    return true;
}

bool TheProgress::IsLevelMet(int level) {
    return !Answers().isLevelMet || Answers().isLevelMet(level);
}

int TheProgress::Rank() {
    return Answers().rank ? Answers().rank() : 0;
}

}  // namespace pundo
