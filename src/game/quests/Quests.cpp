#include "game/quests/Quests.h"

#include "game/quests/Tutorials.h"
#include "game/quests/core/QuestManager.h"
#include "game/save/OfflineDataManager.h"
#include "game/ui/ScreenOpening.h"

namespace pundo {
namespace {

// The first day's tutorial refuses the screens that list it (ui/ScreenOpening.h).
[[maybe_unused]] const bool judged = ScreenOpening::Judge(ScreenRefusal::InTutorial, &Quests::InTutorial) &&
                                     ScreenOpening::JudgeLocks(&Tutorials::Locked);

// Nothing is saved during the lessons.
[[maybe_unused]] const bool refusesSaves = SaveRefusals::Add([](bool) { return Quests::InTutorial(); });

}  // namespace

bool Quests::Claimed(std::string_view id) {
    const auto quests = QuestManager::Existing();
    return quests && quests->IsCompletedQuestClaimed(id);
}

bool Quests::Between(std::string_view claimedID, std::string_view unclaimedID) {
    return Claimed(claimedID) && !Claimed(unclaimedID);
}

bool Quests::InTutorial() {
    const auto quests = QuestManager::Existing();
    return quests && quests->isInTutorial;
}

}  // namespace pundo
