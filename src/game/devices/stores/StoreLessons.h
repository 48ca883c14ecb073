#pragma once

#include "game/quests/Quests.h"
#include "game/quests/Tutorials.h"

namespace pundo {

// The tutorial steps that are done by buying something.
struct StoreLessons {
    static bool IsFirstDayStep() { return Tutorials::Locked(TutorialLock::FreeShopping); }
    static bool IsChairStep() { return Tutorials::Await(Deed::FurnitureOrdered); }
    static bool IsTableStep() { return Tutorials::Await(Deed::TableOrdered); }
    static bool IsDrinksStep() { return Quests::Between("tutor-feature-minuman-2", "tutor-feature-minuman-3"); }
    static bool IsCrackersStep() { return Quests::Between("tutor-feature-kerupuk-2", "tutor-feature-kerupuk-3"); }
};

}  // namespace pundo
