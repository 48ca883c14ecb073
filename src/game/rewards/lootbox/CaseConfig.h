#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/data/Asset.h"
#include "engine/ui/Sprite.h"
#include "game/framework/ItemPrice.h"
#include "game/rewards/RewardData.h"

namespace pundo {

// A weighted share of a loot box: one of its rewards, each as likely as the others.
struct ProbabilityGroup {
    static void Describe(Type<ProbabilityGroup>& type);

    // The same weight and chance, with the rewards left out unless asked for.
    ProbabilityGroup Copy(bool includeItems) const;

    std::vector<RewardData> items;
    float probability = 0;      // a weight; the weights of a case need not add up to 100
    float trueProbability = 0;  // percent, worked out from the weights
    std::string trueProbabilityDisplay;
    float cachedProbabilityForInternalEditorUse = 0;  // percent
    RarityEnum rarity = RarityEnum::Common;
};

// A loot box: its looks, its price and its weighted groups of rewards. The chances are worked out when it loads.
class CaseConfig : public Asset {
public:
    enum class CaseTypeEnum { Item, Wardrobe };

    // The answers of a purchase check.
    static constexpr int kAllowed = 1, kNotEnoughMoney = -3, kNoParameters = -99;  // answers, not amounts

    static void Describe(Type<CaseConfig>& type);
    void OnLoaded() override;

    // The first parameter is the balance. The level and the rank of the price are not asked about.
    virtual bool CheckPurchase(int& code, std::span<const float> parameters) const;
    virtual bool CheckPurchase(int& code, float multiplier, std::span<const float> parameters) const;
    // True for a case that may repeat itself; for a unique one, while a reward is still to be won.
    virtual bool IsAnyRewardNotEarned() const;
    virtual bool IsAnyRewardClaimable() const;

    bool CheckPurchasedMoney(float balance, float multiplier) const;
    // Flattens the groups into ItemList, each reward with its group's chance.
    void BuildItemList();
    // A group by weight, or -1 when none wins.
    int SelectRandomGroupWithProbabilities() const;
    float GetTotalWeight();
    // While the weights are edited: a new group starts at 0, and an edit never takes the total above 100.
    void ImposeLimits();
    void DisplayProbabilities();

    CaseTypeEnum CaseType() const { return _caseType; }
    bool IsUniqueReward() const { return _isUniqueReward; }
    Sprite PreviewBG() const { return _previewBG; }
    Sprite PreviewFG() const { return _previewFG; }

    std::string caseNameID;
    Sprite caseSprite;
    float spinDur = 2;  // seconds
    ItemPrice itemPrice;
    std::vector<RewardData> fillerItems;
    std::string _totalProbability;
    std::vector<ProbabilityGroup> probabilityGroups;
    std::vector<RewardData> ItemList;
    bool isReceiveStarOnSpin = false;
    float receiveStarValue = 1;  // stars
    bool isGetAchievement = false;
    bool isPC = false;

private:
    Sprite _previewBG, _previewFG;
    CaseTypeEnum _caseType = CaseTypeEnum::Item;
    bool _isUniqueReward = false;
    int _cachedElementsCount = 0;  // rewards in all the groups, when last counted
    bool _elementsCountCached = false;
};

// Picks the first group whose weight is above a draw from 0 to the total, taking each weight off the draw as it
// passes. Gives -1 when the draw passes them all.
int PickWeighted(const std::vector<float>& weights, float draw);

}  // namespace pundo
