#include "game/quests/Quests.h"

#include "game/quests/core/QuestManager.h"

namespace pundo {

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
