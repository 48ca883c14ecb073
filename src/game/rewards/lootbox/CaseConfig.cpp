/*
 * Holds a loot case's price and weighted reward groups, and answers whether it can be bought and
 * which group a spin lands on. On loading it turns the weights into percentages and then builds a
 * flat reward list that carries them. Drawing works on the raw weights, so these need not add up
 * to 100. A draw gives the index of a group, not a reward.
 */
#include "game/rewards/lootbox/CaseConfig.h"

#include <cmath>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/data/Type.h"

namespace pundo {

void ProbabilityGroup::Describe(Type<ProbabilityGroup>& type) {
    using Self = ProbabilityGroup;
    type.Field("items", &Self::items);
    type.Field("probability", &Self::probability);
    type.Field("trueProbability", &Self::trueProbability);
    type.Field("trueProbabilityDisplay", &Self::trueProbabilityDisplay);
    type.Field("cachedProbabilityForInternalEditorUse", &Self::cachedProbabilityForInternalEditorUse);
    type.Field("rarity", &Self::rarity);
}

// Takes over both probability values and, when asked, the rewards. The remaining fields keep the
// defaults of a new group.
ProbabilityGroup ProbabilityGroup::Copy(bool includeItems) const {
    ProbabilityGroup copy;
    copy.probability = probability;
    copy.trueProbability = trueProbability;
    if (includeItems) copy.items = items;
    return copy;
}

void CaseConfig::Describe(Type<CaseConfig>& type) {
    using Self = CaseConfig;
    type.Base<Asset>();
    type.Field("caseNameID", &Self::caseNameID).Names("text");
    type.Field("caseSprite", &Self::caseSprite);
    type.Field("PreviewBG", &Self::_previewBG);
    type.Field("PreviewFG", &Self::_previewFG);
    type.Field("spinDur", &Self::spinDur);
    type.Field("CaseType", &Self::_caseType);
    type.Field("ItemPrice", &Self::itemPrice);
    type.Field("fillerItems", &Self::fillerItems);
    type.Field("_totalProbability", &Self::_totalProbability);
    type.Field("probabilityGroups", &Self::probabilityGroups);
    type.Field("IsUniqueReward", &Self::_isUniqueReward);
    type.Field("isReceiveStarOnSpin", &Self::isReceiveStarOnSpin);
    type.Field("receiveStarValue", &Self::receiveStarValue);
    type.Field("isGetAchievement", &Self::isGetAchievement);
    type.Field("isPC", &Self::isPC);
}

void CaseConfig::OnLoaded() {
    // The chances are no part of the data: written by hand they would soon disagree with the weights.
    GetTotalWeight();
    // Must run before BuildItemList, which hands each reward the percentage worked out here.
    DisplayProbabilities();
    BuildItemList();
}

bool CaseConfig::CheckPurchase(int& code, std::span<const float> parameters) const {
    return CheckPurchase(code, 1, parameters);
}

// The first parameter is the balance; further ones are not read. The code is set on every path, so
// the caller can tell a missing balance from one that is too low.
bool CaseConfig::CheckPurchase(int& code, float multiplier, std::span<const float> parameters) const {
    if (parameters.empty()) {
        code = kNoParameters;
        return false;
    }
    if (!CheckPurchasedMoney(parameters.front(), multiplier)) {
        code = kNotEnoughMoney;
        return false;
    }
    code = kAllowed;
    return true;
}

bool CaseConfig::CheckPurchasedMoney(float balance, float multiplier) const {
    // A balance equal to the price is enough. At a price of 100 and a multiplier of 3, a balance
    // of 250 is refused and 300 passes.
    return balance >= itemPrice.BuyPrice() * multiplier;
}

bool CaseConfig::IsAnyRewardNotEarned() const {
    // A case that may repeat its rewards never runs out, so what was earned does not matter.
    if (!_isUniqueReward) return true;
    for (const ProbabilityGroup& group : probabilityGroups) {
        for (const RewardData& reward : group.items) {
            if (!reward.IsRewardAlreadyEarned()) return true;
        }
    }
    return false;
}

bool CaseConfig::IsAnyRewardClaimable() const {
    for (const ProbabilityGroup& group : probabilityGroups) {
        for (const RewardData& reward : group.items) {
            if (reward.IsRewardClaimable()) return true;
        }
    }
    return false;
}

void CaseConfig::BuildItemList() {
    // Emptied first, so that building again does not list the rewards twice.
    ItemList.clear();
    for (ProbabilityGroup& group : probabilityGroups) {
        for (RewardData& reward : group.items) {
            // Each reward gets the chance of its whole group, not a share of it: four rewards in a
            // 20 percent group all carry 20. It is set before the reward joins the list, so the
            // entry has it too.
            reward.ProbabilityInheritedFromGroup = group.trueProbability;
            ItemList.push_back(reward);
        }
    }
}

// Walks the weights and subtracts each one passed from the draw. With weights 10, 30, 60 and a
// draw of 35, the first leaves 25, and 30 is above 25, so the result is 1. The strict comparison
// means a weight of 0 is never picked for a draw of 0 or more. The result is -1 for an empty list
// or a draw that reaches the total.
int PickWeighted(const std::vector<float>& weights, float draw) {
    for (int i = 0; i < static_cast<int>(weights.size()); ++i) {
        if (weights[i] > draw) return i;
        draw -= weights[i];
    }
    return -1;
}

int CaseConfig::SelectRandomGroupWithProbabilities() const {
    std::vector<float> weights;
    float total = 0;
    for (const ProbabilityGroup& group : probabilityGroups) {
        weights.push_back(group.probability);
        total += group.probability;
    }
    const int group = PickWeighted(weights, Random::Real(0, total));
    // Happens when there are no groups or their weights are all 0. Callers must test for -1 before
    // using the result as an index.
    if (group < 0) {
        Log::Warning(
            "Something was wrong with the probabilities. Make sure there is at least one group with a "
            "probability. Returning -1");
    }
    return group;
}

float CaseConfig::GetTotalWeight() {
    float total = 0;
    for (const ProbabilityGroup& group : probabilityGroups) total += group.probability;
    // The text tells whether the weights can be read as percentages: a sum of 100 is marked FULL,
    // while 80 is marked RELATIVE.
    _totalProbability = fmt::format("{}% {}", FormatNumber(total), total == 100 ? "[FULL]" : "[RELATIVE]");
    return total;
}

// Keeps edited weights within a total of 100 by limiting the groups whose weight differs from the
// one remembered at the last call.
void CaseConfig::ImposeLimits() {
    const int count = static_cast<int>(probabilityGroups.size());
    // The first call just remembers the count, so groups that are already there are not taken for
    // new ones.
    if (!_elementsCountCached) {
        _cachedElementsCount = count;
        _elementsCountCached = true;
    }
    // A group added at the end starts at 0 instead of bringing a weight that upsets the others. A
    // grown count also means that back() has an element.
    if (count > _cachedElementsCount) probabilityGroups.back().probability = 0;
    _cachedElementsCount = count;
    float total = 0;
    for (const ProbabilityGroup& group : probabilityGroups) total += group.probability;
    for (ProbabilityGroup& group : probabilityGroups) {
        if (group.probability == group.cachedProbabilityForInternalEditorUse) continue;
        // The upper limit is what the other groups leave free. With 50, 30 and a third weight
        // raised to 40, the total is 120 and the limit 100 - 120 + 40 = 20, so the third becomes
        // 20.
        group.probability = std::clamp(group.probability, 0.0f, 100 - total + group.probability);
        group.cachedProbabilityForInternalEditorUse = group.probability;
    }
}

void CaseConfig::DisplayProbabilities() {
    float total = 0;
    for (const ProbabilityGroup& group : probabilityGroups) total += group.probability;
    for (ProbabilityGroup& group : probabilityGroups) {
        const float chance = group.probability / total * 100;
        // When all weights are 0 the division gives no finite number, and the chance is shown as
        // 0. Otherwise weights of 1, 1 and 2 become 25, 25 and 50.
        group.trueProbability = std::isfinite(chance) ? chance : 0;
        group.trueProbabilityDisplay = fmt::format("{}%", FormatNumber(group.trueProbability));
    }
}

}  // namespace pundo
