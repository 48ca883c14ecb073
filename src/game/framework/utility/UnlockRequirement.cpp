/*
 * Lists the data fields of an unlock requirement: its type, the number and the id that go with it,
 * and the id of its description.
 */
#include "game/framework/utility/UnlockRequirement.h"

#include "engine/data/Type.h"

namespace pundo {

void UnlockRequirement::Describe(Type<UnlockRequirement>& description) {
    description.Field("type", &UnlockRequirement::type);
    description.Field("requireValue", &UnlockRequirement::requireValue);
    // This id is declared as the name of a quest, and descriptionID below as that of a text, so
    // the two are looked up among different things.
    description.Field("requireID", &UnlockRequirement::requireID).Names("quest");
    description.Field("descriptionID", &UnlockRequirement::descriptionID).Names("text");
}

bool UnlockRequirement::IsSatisfied() const {
    switch (type) {
        case RequirementType::Level:
            // TODO(progression): return LevelXPManager::Instance()->IsRequiredLevelMet(requireValue)
        case RequirementType::Rank:
            // TODO(progression): return BusinessTierSystem::Instance()->IsBusinessRankAchieved(requireValue)
        case RequirementType::QuestComplete:
            // TODO(quests): return QuestManager::Instance()->IsCompletedQuestClaimed(requireID)
        case RequirementType::RatingReach:
            // TODO(progression): return BusinessRatingSystem::Instance()->IsBusinessRatingReach(requireValue)
        case RequirementType::None: break;
    }
    return false;
}

}  // namespace pundo
