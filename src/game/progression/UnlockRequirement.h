#pragma once

#include <string>

namespace pundo {

template <class T>
class Type;

// One condition for unlocking something.
struct UnlockRequirement {
    enum class RequirementType { None, Level, Rank, QuestComplete, RatingReach };

    static void Describe(Type<UnlockRequirement>& description);

    // A requirement of no type is never met.
    bool IsSatisfied() const;

    RequirementType type = RequirementType::None;
    int requireValue = 0;   // the level, rank or rating to reach
    std::string requireID;  // the quest to complete
    std::string descriptionID;
};

}  // namespace pundo
