/*
 * Draws a coupon's random code from the alphabets its settings allow, and adds up the items among
 * its rewards. The drawn code goes into randomizedCode, which Describe leaves out, so it comes
 * from a draw or a saved game and not from the coupon's described data.
 */
#include "game/devices/phone/redeem/CouponCodeRewards.h"

#include <string_view>

#include "engine/core/Format.h"
#include "engine/core/Random.h"
#include "engine/data/Type.h"

namespace pundo {
namespace {

constexpr std::string_view kLowerCase = "abcdefghijklmnopqrstuvwxyz";
constexpr std::string_view kUpperCase = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr std::string_view kDigits = "0123456789";

}  // namespace

void CouponCodeRewards::Describe(Type<CouponCodeRewards>& type) {
    using Self = CouponCodeRewards;
    type.Field("obscuredRewardId", &Self::obscuredRewardId).Required();
    type.Field("isRedeemCodeRandomized", &Self::isRedeemCodeRandomized);
    type.Field("randomRedeemCodeTemplate", &Self::randomRedeemCodeTemplate);
    type.Field("randomCodeLength", &Self::randomCodeLength);
    type.Field("randomIncludeUpperCase", &Self::randomIncludeUpperCase);
    type.Field("randomIncludeLowerCase", &Self::randomIncludeLowerCase);
    type.Field("randomIncludeNumber", &Self::randomIncludeNumber);
    type.Field("rewardsMobile", &Self::rewardsMobile);
}

void CouponCodeRewards::RandomizeCode() {
    std::vector<std::string_view> alphabets;
    if (randomIncludeLowerCase) alphabets.push_back(kLowerCase);
    if (randomIncludeUpperCase) alphabets.push_back(kUpperCase);
    if (randomIncludeNumber) alphabets.push_back(kDigits);
    // With all three switches off there would be nothing to pick from, so capitals stand in.
    if (alphabets.empty()) alphabets.push_back(kUpperCase);

    std::string drawn;
    // The alphabet is picked before the character, so with capitals and digits on, an even pick
    // gives a digit half the time, not 10 times in 36.
    for (int i = 0; i < randomCodeLength; ++i) drawn += Random::Pick(Random::Pick(alphabets));
    randomizedCode = ReplaceAll(randomRedeemCodeTemplate, "%random%", drawn);
}

// Rewards of other types add nothing: items of 2 and 3 beside a reward of another type give 5.
int CouponCodeRewards::ItemCount() const {
    int count = 0;
    for (const RewardData& reward : rewardsMobile) {
        if (reward.RewardType == RewardTypeEnum::Item) count += static_cast<int>(reward.RewardAmount);
    }
    return count;
}

}  // namespace pundo
