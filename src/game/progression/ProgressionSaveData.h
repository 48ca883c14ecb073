#pragma once

#include <string>
#include <vector>

#include "engine/data/Type.h"

namespace pundo {

// The progress of each challenge of one rank tier.
struct BusinessTierSaveData {
    static void Describe(Type<BusinessTierSaveData>& type);

    std::vector<float> challengeProgressList;
};

// One unlocked feature of the business.
struct BusinessFeatureSaveData {
    static void Describe(Type<BusinessFeatureSaveData>& type);

    int featureIdEnum = 0;  // a BusinessFeatureIDEnum
    int currTier = 0;       // index of the feature's upgrade tier
};

// One of today's challenges.
struct DailyChallengeSaveData {
    static void Describe(Type<DailyChallengeSaveData>& type);

    int objEnum = 0;   // a DailyChallengeObjEnum
    int maxProg = 0;   // deeds that complete it
    int currProg = 0;  // deeds done
    int reward = 0;    // an amount of the challenge's reward
    bool isClaimed = false;
};

// One running marketing product.
struct MarketingProductData {
    static void Describe(Type<MarketingProductData>& type);

    std::string marketingProductID;
    int activeDuration = 0;  // days left
    int spotIndex = 0;       // index of the spot
};

// The crowd threshold of one marketing spot.
struct MarketingSpotCrowdData {
    static void Describe(Type<MarketingSpotCrowdData>& type);

    std::string groupType;   // the name of a MarketingProductType
    int spotIndex = 0;       // index of the spot
    int crowdThreshold = 0;  // a crowd level, 0 to 2
};

// The level reached in one technique.
struct TokoBukuTeknikSaveData {
    static void Describe(Type<TokoBukuTeknikSaveData>& type);

    int typeEnum = 0;   // a TokoBukuTeknikTypeEnum
    int currLevel = 0;  // index into the technique's levels
};

// The progression's part of the slot record: the rank's challenges, the business features, the daily challenges,
// the marketing and the bookshop's techniques.
struct ProgressionSaved {
    static void Describe(Type<ProgressionSaved>& type);

    // Mends what a stored game brings as the game takes it in: a challenge's progress counts whole steps.
    void Taken();

    std::vector<BusinessTierSaveData> businessTierChallengeProgress;
    std::vector<BusinessFeatureSaveData> businessFeatureUnlockedList;
    std::vector<DailyChallengeSaveData> dailyChallengeData;
    std::vector<MarketingProductData> marketingProductDataList;
    std::vector<TokoBukuTeknikSaveData> tokoBukuTeknikSaveDataList;
};

// What the progression counts against the player's own clock, which a new game in the slot keeps, so that it
// starts no daily challenge or crowd afresh.
struct ProgressionClocksSaved {
    static void Describe(Type<ProgressionClocksSaved>& type);

    static constexpr bool keptOnNewGame = true;

    int dailyChallengePcDayCounter = 0;  // days
    std::string dailyChallengeMobileLastResetTimestamp;
    std::vector<MarketingSpotCrowdData> marketingSpotCrowdDataList;
};

}  // namespace pundo
