/*
 * Describes which members of the progression's records are stored and under which names, and
 * registers the two top-level parts with SlotParts. The smaller records are stored as elements of
 * the vectors in those parts. ProgressionSaved holds the progress itself, while
 * ProgressionClocksSaved holds what outlasts a new game in the slot. The names are strings of
 * their own, so renaming a C++ member does not change them.
 */
#include "game/progression/ProgressionSaveData.h"

#include "engine/core/Math.h"
#include "game/save/records/SlotParts.h"

namespace pundo {

void BusinessTierSaveData::Describe(Type<BusinessTierSaveData>& type) {
    type.Field("challengeProgressList", &BusinessTierSaveData::challengeProgressList);
}

void BusinessFeatureSaveData::Describe(Type<BusinessFeatureSaveData>& type) {
    // Stored as a number, so the order of BusinessFeatureIDEnum matters. Drink is 6; a value
    // inserted just before it would take that number, and older saves would then unlock the wrong
    // feature.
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
    // Text, unlike the enum numbers in the other records, so it depends on the enumerator's name
    // and not on its place.
    type.Field("groupType", &MarketingSpotCrowdData::groupType);
    type.Field("spotIndex", &MarketingSpotCrowdData::spotIndex);
    type.Field("crowdThreshold", &MarketingSpotCrowdData::crowdThreshold);
}

void TokoBukuTeknikSaveData::Describe(Type<TokoBukuTeknikSaveData>& type) {
    type.Field("typeEnum", &TokoBukuTeknikSaveData::typeEnum);
    type.Field("currLevel", &TokoBukuTeknikSaveData::currLevel);
}

void ProgressionSaved::Describe(Type<ProgressionSaved>& type) {
    type.Field("businessTierChallengeProgress", &ProgressionSaved::businessTierChallengeProgress);
    type.Field("businessFeatureUnlockedList", &ProgressionSaved::businessFeatureUnlockedList);
    type.Field("dailyChallengeData", &ProgressionSaved::dailyChallengeData);
    type.Field("marketingProductDataList", &ProgressionSaved::marketingProductDataList);
    type.Field("tokoBukuTeknikSaveDataList", &ProgressionSaved::tokoBukuTeknikSaveDataList);
}

void ProgressionSaved::Taken() {
    for (BusinessTierSaveData& tier : businessTierChallengeProgress) {
        // Changes the stored list in place and cuts towards zero: 2.9 becomes 2, and 3 stays 3. A
        // part of a step gathered before saving is therefore lost.
        for (float& progress : tier.challengeProgressList) progress = static_cast<float>(TruncateToInt(progress));
    }
}

namespace {

// Exists for the call, which registers the part during static initialisation; the value itself is
// not read.
[[maybe_unused]] const bool addedProgressionSaved = SlotParts::Add<ProgressionSaved>();

}  // namespace

void ProgressionClocksSaved::Describe(Type<ProgressionClocksSaved>& type) {
    type.Field("dailyChallengePcDayCounter", &ProgressionClocksSaved::dailyChallengePcDayCounter);
    type.Field("dailyChallengeMobileLastResetTimestamp",
               &ProgressionClocksSaved::dailyChallengeMobileLastResetTimestamp);
    type.Field("marketingSpotCrowdDataList", &ProgressionClocksSaved::marketingSpotCrowdDataList);
}

namespace {

// Registered apart from ProgressionSaved, so that keptOnNewGame covers the clocks alone.
[[maybe_unused]] const bool addedProgressionClocksSaved = SlotParts::Add<ProgressionClocksSaved>();

}  // namespace

}  // namespace pundo
