#include "game/progression/rank/BusinessTierContainer.h"

#include <algorithm>

namespace pundo {

void BusinessTierChallengeContainer::Describe(Type<BusinessTierChallengeContainer>& description) {
    description.Field("type", &BusinessTierChallengeContainer::type).Required();
    description.Field("maxProgressMobile", &BusinessTierChallengeContainer::maxProgressMobile).Required();
}

void BusinessTierContainer::Describe(Type<BusinessTierContainer>& type) {
    type.Field("xpNeeded", &BusinessTierContainer::xpNeeded);
    type.Field("challenges", &BusinessTierContainer::challenges);
}

int BusinessTierContainer::GetCompletedChallenges() const {
    return static_cast<int>(std::ranges::count_if(challenges, &BusinessTierChallengeContainer::IsComplete));
}

void BusinessRankChallengeIcon::Describe(Type<BusinessRankChallengeIcon>& description) {
    description.Field("type", &BusinessRankChallengeIcon::type).Required();
    description.Field("icon", &BusinessRankChallengeIcon::icon).Required();
}

}  // namespace pundo
