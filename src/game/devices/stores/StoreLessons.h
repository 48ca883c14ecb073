#pragma once

#include "game/quests/Tutorials.h"

namespace pundo {

// The tutorial steps that are done by buying something.
struct StoreLessons {
    static bool IsFirstDayStep() { return Tutorials::Locked(TutorialLock::FreeShopping); }
    static bool IsChairStep() { return Tutorials::Await(Deed::FurnitureOrdered); }
    static bool IsTableStep() { return Tutorials::Await(Deed::TableOrdered); }
    static bool IsDrinksStep() { return Tutorials::Due(Lesson::DrinksStock); }
    static bool IsCrackersStep() { return Tutorials::Due(Lesson::CrackersStock); }
};

}  // namespace pundo
