/*
 * Turns the data of rank challenges into what the player reads, and counts the finished ones.
 * Counting challenges show their amounts, while level challenges have a task that names a level
 * and a progress that is either nothing or done.
 */
#include "game/progression/rank/BusinessTierContainer.h"

#include <algorithm>

#include "engine/core/EnumNames.h"
#include "engine/core/Format.h"
#include "engine/core/Math.h"
#include "game/framework/GameManager.h"
#include "game/framework/localisation/LanguageText.h"

namespace pundo {

// The progress is not registered here: it is gathered in play and restored from the saved game by
// BusinessTierSystem.
void BusinessTierChallengeContainer::Describe(Type<BusinessTierChallengeContainer>& description) {
    description.Field("type", &BusinessTierChallengeContainer::type).Required();
    description.Field("maxProgressMobile", &BusinessTierChallengeContainer::maxProgressMobile).Required();
}

void BusinessTierChallengeContainer::ShowTask(LanguageText& label) const {
    // The player counts levels from 1.
    const int target = MaxProgress() + (IsLevelChallenge() ? 1 : 0);
    const bool isMoney = type == BusinessTierObjTypeEnum::EarnTips;
    label.SetStringIDText(
        "store-rank-challenge-" + EnumName(type),
        {{"{value}", isMoney ? GameManager::Instance()->GetFormattedCurrency(MoneyType::Lp, static_cast<float>(target))
                             : std::to_string(target)}});
}

std::string BusinessTierChallengeContainer::ProgressText(bool wholeNumbers) const {
    if (IsLevelChallenge()) return IsComplete() ? "1/1" : "0/1";
    const auto amount = [&](float value) {
        if (type == BusinessTierObjTypeEnum::EarnTips)
            return GameManager::Instance()->GetFormattedCurrency(MoneyType::Lp, value);
        // Rounding down keeps an unfinished challenge from looking finished: 9.9 of 10 reads 9/10.
        return wholeNumbers ? std::to_string(FloorToInt(value)) : FormatNumber(value);
    };
    return fmt::format("{}/{}", amount(currProgress), amount(static_cast<float>(MaxProgress())));
}

void BusinessTierContainer::Describe(Type<BusinessTierContainer>& type) {
    type.Field("xpNeeded", &BusinessTierContainer::xpNeeded);
    type.Field("challenges", &BusinessTierContainer::challenges);
}

// A challenge whose target is 0 counts as completed from the start.
int BusinessTierContainer::GetCompletedChallenges() const {
    return static_cast<int>(std::ranges::count_if(challenges, &BusinessTierChallengeContainer::IsComplete));
}

void BusinessRankChallengeIcon::Describe(Type<BusinessRankChallengeIcon>& description) {
    description.Field("type", &BusinessRankChallengeIcon::type).Required();
    description.Field("icon", &BusinessRankChallengeIcon::icon).Required();
}

}  // namespace pundo
