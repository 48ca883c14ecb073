#pragma once

#include <vector>

#include "engine/data/Type.h"
#include "engine/ui/Sprite.h"
#include "game/progression/rank/BusinessTierObjTypeEnum.h"

namespace pundo {

class LanguageText;

// One challenge on the way to a rank.
struct BusinessTierChallengeContainer {
    static void Describe(Type<BusinessTierChallengeContainer>& description);

    int MaxProgress() const { return maxProgressMobile; }
    bool IsComplete() const { return currProgress >= static_cast<float>(maxProgressMobile); }
    // Such a challenge is met all at once, by reaching a level.
    bool IsLevelChallenge() const { return type >= BusinessTierObjTypeEnum::UpgradeGerobakPundo; }

    // What it asks for, and how far it has come, as the player reads them. The HUD counts in whole numbers.
    void ShowTask(LanguageText& label) const;
    std::string ProgressText(bool wholeNumbers = false) const;

    BusinessTierObjTypeEnum type{};
    int maxProgressMobile = 0;  // deeds that complete it
    float currProgress = 0;     // deeds done
};

// What stands between the rank before and this one.
struct BusinessTierContainer {
    static void Describe(Type<BusinessTierContainer>& type);

    int GetCompletedChallenges() const;

    int xpNeeded = 0;  // before the challenges open
    std::vector<BusinessTierChallengeContainer> challenges;
};

// The picture of one kind of challenge.
struct BusinessRankChallengeIcon {
    static void Describe(Type<BusinessRankChallengeIcon>& description);

    BusinessTierObjTypeEnum type{};
    Sprite icon;
};

}  // namespace pundo
