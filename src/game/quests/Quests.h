#pragma once

#include <string_view>

namespace pundo {

// The questions that the rest of the game asks about quests, each in one call. Without a quest manager all are false.
// What the first day holds back is asked of `Tutorials::Locked` instead, so that its steps stay in one table.
//
//     if (Quests::Between("tutor-tools-1", "tutor-tools-2")) ShowBlocker(Blocker::toolsAppBtn);
struct Quests {
    static bool Claimed(std::string_view id);
    // The first step is claimed and the second is not.
    static bool Between(std::string_view claimedID, std::string_view unclaimedID);

    // The first-day tutorial is running.
    static bool InTutorial();
    static bool InTutorialBefore(std::string_view unclaimedID) { return InTutorial() && !Claimed(unclaimedID); }
    static bool InTutorialBetween(std::string_view claimedID, std::string_view unclaimedID) {
        return InTutorial() && Between(claimedID, unclaimedID);
    }
};

}  // namespace pundo
