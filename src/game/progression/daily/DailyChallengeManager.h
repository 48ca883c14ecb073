#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "game/framework/Singleton.h"
#include "game/framework/localisation/SubstituteText.h"
#include "game/progression/ProgressionSaveData.h"
#include "game/progression/daily/DailyChallengeClass.h"

namespace pundo {

// A few challenges that pay money, drawn anew once some real hours have passed. None of it happens before the first
// day.
class DailyChallengeManager : public SceneInstance<DailyChallengeManager> {
public:
    static constexpr int kFirstDay = 10;  // a day number

    static void Describe(Type<DailyChallengeManager>& type);

    void AddChallengeProgress(DailyChallengeObjEnum obj, int progressAdd);
    void AddAllChallengeProgress(int progressAdd);
    // The reward paid, or -1 when there is nothing to claim.
    int ClaimCompletedChallengeReward(DailyChallengeObjEnum obj);

    const std::vector<DailyChallengeInProgressClass>& ActiveChallenges() const { return activeChallengesList; }
    bool IsAllDailyChallengesCompleted() const;
    bool IsAllDailyChallengesClaimed() const;
    Sprite GetObjIcon(DailyChallengeObjEnum obj) const;
    // "5 hours" or "20 minutes", in the player's language.
    std::string GetTimeLeftUntilReset() const;
    // The same, as what a label puts in that key's place, so that it follows a change of language.
    Substitutions TimeLeftUntilReset(const std::string& key) const;

    void NextDay();
    // With the flag, what is complete is paid first and the player is told of the new draw.
    void ResetChallenges(bool claimUnclaimedChallenges);
    void ResetChallengeProgressEndOfShift();

    std::vector<DailyChallengeSaveData> Save() const;
    int SavePcDayCounter() const { return pcDayCounter; }
    const std::string& SaveMobileLastResetTimestamp() const { return mobileLastResetTimestamp; }
    void LoadResetCounter(int savedPcDayCounter, std::string timestamp);
    void Load(const std::vector<DailyChallengeSaveData>& rows);

    Event<> OnChallengeProgressed;
    Event<> OnResetTimeProgressed;

private:
    // Nothing when the time of the last draw cannot be read.
    std::optional<DateTime> NextResetTime() const;
    void ResetIfDue();

    std::vector<DailyChallengeClass> availableChallengesList;
    std::vector<DailyChallengeIconContainer> objectiveIcons;
    int activeChallengesAmount = 3;   // challenges
    int irlHoursChallengeReset = 24;  // real hours

    std::vector<DailyChallengeInProgressClass> activeChallengesList;
    int pcDayCounter = 0;  // only carried from save to save
    std::string mobileLastResetTimestamp;
};

}  // namespace pundo
