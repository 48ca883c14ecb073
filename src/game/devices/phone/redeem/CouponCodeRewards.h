#pragma once

#include <string>
#include <vector>

#include "game/rewards/RewardData.h"

namespace pundo {

// Rewards behind a code. The code is the coupon's id, or else is drawn for each saved game.
struct CouponCodeRewards {
    static void Describe(Type<CouponCodeRewards>& type);

    void RandomizeCode();
    // The bag slots that the rewards take.
    int ItemCount() const;

    std::string obscuredRewardId;
    bool isRedeemCodeRandomized = false;
    std::string randomRedeemCodeTemplate;  // "%random%" stands for the drawn part
    int randomCodeLength = 0;              // characters of the drawn part
    bool randomIncludeUpperCase = true;
    bool randomIncludeLowerCase = false;
    bool randomIncludeNumber = false;
    std::vector<RewardData> rewardsMobile;
    std::string randomizedCode;  // empty until drawn or loaded
};

}  // namespace pundo
