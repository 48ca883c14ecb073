/*
 * Answers whether one unlock condition holds by asking the system that keeps the figure: levels,
 * the ledger's rank, claimed quests or the business rating. The type decides which field counts:
 * QuestComplete reads requireID, the other conditions read requireValue.
 */
#include "game/progression/UnlockRequirement.h"

#include "engine/data/Type.h"
#include "game/progression/Ledger.h"
#include "game/progression/level/LevelXPManager.h"
#include "game/progression/rating/BusinessRatingSystem.h"
#include "game/quests/Quests.h"

namespace pundo {

void UnlockRequirement::Describe(Type<UnlockRequirement>& description) {
    description.Field("type", &UnlockRequirement::type);
    description.Field("requireValue", &UnlockRequirement::requireValue);
    description.Field("requireID", &UnlockRequirement::requireID).Names("quest");
    description.Field("descriptionID", &UnlockRequirement::descriptionID).Names("text");
}

bool UnlockRequirement::IsSatisfied() const {
    switch (type) {
        case RequirementType::Level: return LevelXPManager::Instance()->IsRequiredLevelMet(requireValue);
        // Reaching the value is enough: a requireValue of 3 is met at rank 3 and stays met at 4.
        case RequirementType::Rank: return Ledger::Rank() >= requireValue;
        case RequirementType::QuestComplete: return Quests::Claimed(requireID);
        case RequirementType::RatingReach: return BusinessRatingSystem::Instance()->IsBusinessRatingReach(requireValue);
        case RequirementType::None: break;
    }
    // Type None ends up here, so an entry whose type was left at its default stays locked.
    return false;
}

}  // namespace pundo
