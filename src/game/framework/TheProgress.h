#pragma once

namespace pundo {

// What the kits ask of the player's progress, without naming the progression's folder. The progression gives the
// answers once (progression/Ledger.cpp).
struct ProgressAnswers {
    bool (*isLevelMet)(int level) = nullptr;
    int (*rank)() = nullptr;
};

namespace TheProgress {

// For a static initialiser beside the progression.
bool Answer(ProgressAnswers answers);

// Whether the player has reached that level; any level is reached while nothing answers.
bool IsLevelMet(int level);
// The business's rank, counted from 1; 0 while nothing answers.
int Rank();

}  // namespace TheProgress

}  // namespace pundo
