#pragma once

#include <vector>

#include "game/framework/Singleton.h"
#include "game/progression/ProgressionSaveData.h"
#include "game/progression/rank/BusinessTierContainer.h"

namespace pundo {

// The rank of the business. Each next rank takes a full bar of experience, then its challenges, then a claim.
class BusinessTierSystem : public SceneInstance<BusinessTierSystem> {
public:
    static void Describe(Type<BusinessTierSystem>& type);

    const std::vector<BusinessTierContainer>& Tiers() const { return tiers; }
    int CurrRank() const { return currTierIdx + 1; }
    bool IsBusinessRankAchieved(int tier) const { return CurrRank() >= tier; }
    float CurrXp() const { return currTierCurrXp; }
    int XpRequired() const;  // -1 without a next tier
    // Null at the top, unless the rank is capped: then the bar fills towards a tier that is never reached.
    const BusinessTierContainer* GetNextTierProgression() const;
    bool IsMaxLevel() const { return currTierIdx >= TopTierIdx(); }
    bool IsLevelCapped() const { return maxTier < Count(tiers); }
    bool IsCurrLevelXpMaxed() const;
    bool IsChallengesAvailable() const { return IsCurrLevelXpMaxed() && !IsMaxLevel(); }
    bool IsTierUpReady() const;
    Sprite GetChallengeIcon(BusinessTierObjTypeEnum type) const;
    // The award for a satisfied customer of that rank; any rank but 2 to 5 counts as 1.
    int Xp_customerRank(int customerRank) const;

    // Every award counts double. What does not fit in the bar is lost.
    void AddXP(float xpAdded);
    // Counts only while the challenges are open. For a level challenge the progress is the level reached.
    void AddChallengesProgress(BusinessTierObjTypeEnum type, float progress);
    void AddAllChallengesProgress(int add);
    // Meets the open challenges whose levels have been reached already.
    void HandleRankChallengeUpgrade();
    // Claims the next rank; false when it is not ready.
    bool CheckTierUp();

    int SaveCurrTierIdx() const { return currTierIdx; }
    float SaveCurrTierXP() const { return currTierCurrXp; }
    std::vector<BusinessTierSaveData> SaveChallengeProgress() const;
    void Load(int savedTierIdx, float currTierXp, const std::vector<BusinessTierSaveData>& proggressList);

    Event<float> OnXpChanged;
    Event<> OnChallengedProgressed;
    Event<> OnLevelUp;  // on load too

    int maxTier = 1;  // the highest rank on offer

    // The experience for dealing with each nuisance.
    int xp_obstacleArsonist = 0;    // XP
    int xp_obstaclePyromaniac = 0;  // XP
    int xp_obstacleKabur = 0;       // XP
    int xp_obstacleLalat = 0;       // XP
    int xp_obstacleItemThief = 0;   // XP
    int xp_obstacleBowlThief = 0;   // XP
    int xp_obstacleStockThief = 0;  // XP
    int xp_obstacleTuyul = 0;       // XP
    int xp_obstacleKunti = 0;       // XP

private:
    void OnCreate() override;
    int TopTierIdx() const { return std::max(std::min(maxTier, Count(tiers)) - 1, 0); }
    void CheckAchievementsRank() const;

    std::vector<BusinessTierContainer> tiers;  // the first is rank 1, and is never worked towards
    std::vector<BusinessRankChallengeIcon> rankChallengeIcons;
    std::vector<int> xp_customerRanks;  // from rank 1
    int currTierIdx = 0;                // index of the business rank
    float currTierCurrXp = 0;           // XP
};

}  // namespace pundo
