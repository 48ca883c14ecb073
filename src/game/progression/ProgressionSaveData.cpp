#include "game/progression/ProgressionSaveData.h"

namespace pundo {

void BusinessTierSaveData::Describe(Type<BusinessTierSaveData>& type) {
    type.Field("challengeProgressList", &BusinessTierSaveData::challengeProgressList);
}

void BusinessFeatureSaveData::Describe(Type<BusinessFeatureSaveData>& type) {
    type.Field("featureIdEnum", &BusinessFeatureSaveData::featureIdEnum);
    type.Field("currTier", &BusinessFeatureSaveData::currTier);
}

void DailyChallengeSaveData::Describe(Type<DailyChallengeSaveData>& type) {
    type.Field("objEnum", &DailyChallengeSaveData::objEnum);
    type.Field("maxProg", &DailyChallengeSaveData::maxProg);
    type.Field("currProg", &DailyChallengeSaveData::currProg);
    type.Field("reward", &DailyChallengeSaveData::reward);
    type.Field("isClaimed", &DailyChallengeSaveData::isClaimed);
}

void MarketingProductData::Describe(Type<MarketingProductData>& type) {
    type.Field("marketingProductID", &MarketingProductData::marketingProductID);
    type.Field("activeDuration", &MarketingProductData::activeDuration);
    type.Field("spotIndex", &MarketingProductData::spotIndex);
}

void MarketingSpotCrowdData::Describe(Type<MarketingSpotCrowdData>& type) {
    type.Field("groupType", &MarketingSpotCrowdData::groupType);
    type.Field("spotIndex", &MarketingSpotCrowdData::spotIndex);
    type.Field("crowdThreshold", &MarketingSpotCrowdData::crowdThreshold);
}

void TokoBukuTeknikSaveData::Describe(Type<TokoBukuTeknikSaveData>& type) {
    type.Field("typeEnum", &TokoBukuTeknikSaveData::typeEnum);
    type.Field("currLevel", &TokoBukuTeknikSaveData::currLevel);
}

}  // namespace pundo
