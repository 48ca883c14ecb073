#pragma once

#include <string_view>

namespace pundo {

// The questions that the rest of the game asks about quests, each in one call. Without a quest manager all are false.
// What the first day holds back and when a lesson is due are asked of `Tutorials` instead, so that the tutorials'
// steps stay in its tables.
//
//     if (!Quests::Claimed(entry.questID)) break;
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
