#pragma once

#include <string>
#include <vector>

#include "engine/data/Type.h"
#include "engine/ui/Sprite.h"
#include "game/progression/BusinessFeatureIDEnum.h"
#include "game/progression/daily/DailyChallengeObjEnum.h"

namespace pundo {

// Whole numbers from one end to the other, both included.
struct ChallengeRange {
    static void Describe(Type<ChallengeRange>& type);

    int min = 0;  // in the challenge's own measure, both ends included
    int max = 0;  // in the challenge's own measure, both ends included
};

// The ranges of a challenge at one rank.
struct DailyChallengeRankBasedProgReward {
    static void Describe(Type<DailyChallengeRankBasedProgReward>& type);

    int laundryRank = 0;  // a business rank
    ChallengeRange randomMaxProgress;
    ChallengeRange randomReward;
};

// A challenge that has been drawn.
struct DailyChallengeInProgressClass {
    bool IsComplete() const { return currProg >= maxProg; }
    // "Lp1.500" for an objective counted in money, "1500" for the others.
    std::string AmountText(int amount) const;
    // The progress, "/" and the target.
    std::string ProgressText() const { return AmountText(currProg) + "/" + AmountText(maxProg); }

    DailyChallengeObjEnum objective{};
    int maxProg = 0;   // deeds that complete it
    int currProg = 0;  // deeds done
    int reward = 0;    // Lp
    bool isClaimed = false;
};

// A challenge that can be drawn.
struct DailyChallengeClass {
    static void Describe(Type<DailyChallengeClass>& type);

    // The reward that lies in its range where the target lies in its own.
    static int GetRewardBasedOnMaxProg(int maxProg, ChallengeRange progressRange, ChallengeRange rewardRange);

    bool IsChallengeAvailable() const;
    // Rolls a target for the present rank, with its reward in whole hundreds.
    DailyChallengeInProgressClass GetProgAndReward() const;

    DailyChallengeObjEnum objective{};
    ChallengeRange randomMaxProgress;
    ChallengeRange randomReward;
    std::vector<DailyChallengeRankBasedProgReward> rankBasedProgressReward;
    bool checkRoom = false;
    int roomId = 0;  // a BusinessRoomIDEnum
    bool checkFeature = false;
    BusinessFeatureIDEnum featureId{};
};

// The picture of one objective.
struct DailyChallengeIconContainer {
    static void Describe(Type<DailyChallengeIconContainer>& type);

    DailyChallengeObjEnum objective{};
    Sprite icon;
};

}  // namespace pundo
