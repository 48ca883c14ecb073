/*
 * Describes the daily challenges that can be drawn and turns one into a challenge in progress.
 * IsChallengeAvailable decides whether an entry may be drawn at all, and GetProgAndReward then
 * rolls a target within the ranges for the present rank and derives the reward from it, so that
 * harder targets can pay more.
 */
#include "game/progression/daily/DailyChallengeClass.h"

#include "engine/core/Random.h"
#include "game/framework/localisation/TextFormat.h"
#include "game/progression/Ledger.h"
#include "game/progression/upgrades/BusinessUpgradeManager.h"

namespace pundo {

void ChallengeRange::Describe(Type<ChallengeRange>& type) {
    type.Field("min", &ChallengeRange::min).Required();
    type.Field("max", &ChallengeRange::max).Required();
}

void DailyChallengeRankBasedProgReward::Describe(Type<DailyChallengeRankBasedProgReward>& type) {
    type.Field("laundryRank", &DailyChallengeRankBasedProgReward::laundryRank).Required();
    type.Field("randomMaxProgress", &DailyChallengeRankBasedProgReward::randomMaxProgress).Required();
    type.Field("randomReward", &DailyChallengeRankBasedProgReward::randomReward).Required();
}

void DailyChallengeClass::Describe(Type<DailyChallengeClass>& type) {
    type.Field("objective", &DailyChallengeClass::objective).Required();
    type.Field("randomMaxProgress", &DailyChallengeClass::randomMaxProgress).Required();
    type.Field("randomReward", &DailyChallengeClass::randomReward).Required();
    type.Field("rankBasedProgressReward", &DailyChallengeClass::rankBasedProgressReward);
    type.Field("checkRoom", &DailyChallengeClass::checkRoom);
    type.Field("roomId", &DailyChallengeClass::roomId);
    type.Field("checkFeature", &DailyChallengeClass::checkFeature);
    type.Field("featureId", &DailyChallengeClass::featureId);
}

void DailyChallengeIconContainer::Describe(Type<DailyChallengeIconContainer>& type) {
    type.Field("objective", &DailyChallengeIconContainer::objective).Required();
    type.Field("icon", &DailyChallengeIconContainer::icon).Required();
}

int DailyChallengeClass::GetRewardBasedOnMaxProg(int maxProg, ChallengeRange progressRange,
                                                 ChallengeRange rewardRange) {
    // A double, so that the division below keeps its fraction. It is also the divisor, so a range
    // of a single target has to be answered before it.
    const double span = progressRange.max - progressRange.min;
    if (span == 0) return rewardRange.min;
    // For targets 1 to 4 and rewards 100 to 200, a target of 2 rises 1 * 100 / 3 = 33.3, which is
    // floored to 33 and gives 133.
    const double rise = static_cast<double>(maxProg - progressRange.min) * (rewardRange.max - rewardRange.min) / span;
    return rewardRange.min + static_cast<int>(std::floor(rise));
}

bool DailyChallengeClass::IsChallengeAvailable() const {
    const auto upgrades = BusinessUpgradeManager::Existing();
    // A room condition is decided here alone, and the feature is considered only without one.
    // Without an upgrade manager a challenge with a condition is unavailable, while one without
    // any is still on offer.
    if (checkRoom) return upgrades && upgrades->IsRoomUnlocked(static_cast<BusinessRoomIDEnum>(roomId));
    return !checkFeature || (upgrades && upgrades->IsFeatureUnlocked(featureId));
}

DailyChallengeInProgressClass DailyChallengeClass::GetProgAndReward() const {
    ChallengeRange targets = randomMaxProgress;
    ChallengeRange rewards = randomReward;
    // The general ranges hold unless an entry matches the present rank. The loop runs to the end,
    // so the last matching entry counts.
    for (const DailyChallengeRankBasedProgReward& ranges : rankBasedProgressReward) {
        if (ranges.laundryRank != Ledger::Rank()) continue;
        targets = ranges.randomMaxProgress;
        rewards = ranges.randomReward;
    }
    // The upper bound of Random::Int is excluded, hence the + 1 to let the maximum be rolled.
    const int target = Random::Int(targets.min, targets.max + 1);
    const auto reward = static_cast<float>(GetRewardBasedOnMaxProg(target, targets, rewards));
    // The reward is a float so that the division keeps the part to be rounded: 1370 becomes 13.7,
    // then 14, then 1400. Progress and the claimed flag keep their defaults of 0 and false.
    return {.objective = objective, .maxProg = target, .reward = RoundToInt(reward / 100) * 100};
}

std::string DailyChallengeInProgressClass::AmountText(int amount) const {
    // Objectives counted in Lp have to be listed here, or their amounts appear as plain numbers.
    const bool isMoney =
        objective == DailyChallengeObjEnum::EarnTips || objective == DailyChallengeObjEnum::EarnMoney1Shift;
    return isMoney ? TextFormat::CurrencyMoney(static_cast<float>(amount)) : std::to_string(amount);
}

}  // namespace pundo
