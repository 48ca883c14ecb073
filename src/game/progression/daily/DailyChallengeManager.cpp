/*
 * Draws the daily challenges, counts progress on them, pays their rewards and replaces them after
 * a set number of real hours. Progress, claims and draws do nothing before the first challenge
 * day. The deadline is not watched continuously: NextDay and Load call ResetIfDue, which compares
 * the clock with the saved time of the last reset. A due reset pays what is complete but
 * unclaimed, draws a new set and stores the new time.
 */
#include "game/progression/daily/DailyChallengeManager.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "game/framework/GameManager.h"
#include "game/framework/audio/AudioManager.h"
#include "game/framework/localisation/Localize.h"
#include "game/progression/Ledger.h"
#include "game/progression/ProgressionSaveData.h"
#include "game/quests/map/MapScreenScript.h"
#include "game/save/OfflineDataManager.h"
#include "game/save/SavedSection.h"
#include "game/ui/notices/Notices.h"

namespace pundo {
namespace {

constexpr std::string_view kTimestampPattern = "MM/dd/yyyy HH':'mm':'ss tt";
constexpr std::int64_t kSecondsPerHour = 3600;

bool HaveBegun() {
    return Ledger::Day() >= DailyChallengeManager::kFirstDay;
}

bool IsClaimable(const DailyChallengeInProgressClass& challenge) {
    return challenge.IsComplete() && !challenge.isClaimed;
}

// Adds no more than is missing, so progress stops at the target: 8 of 10 plus 5 gives 10, and a
// completed challenge gains 0.
void Advance(DailyChallengeInProgressClass& challenge, int amount) {
    challenge.currProg += std::min(amount, challenge.maxProg - challenge.currProg);
}

}  // namespace

void DailyChallengeManager::Describe(Type<DailyChallengeManager>& type) {
    type.Field("availableChallengesList", &DailyChallengeManager::availableChallengesList);
    type.Field("objectiveIcons", &DailyChallengeManager::objectiveIcons);
    type.Field("activeChallengesAmount", &DailyChallengeManager::activeChallengesAmount);
    type.Field("irlHoursChallengeReset", &DailyChallengeManager::irlHoursChallengeReset);
}

void DailyChallengeManager::AddChallengeProgress(DailyChallengeObjEnum obj, int progressAdd) {
    if (!HaveBegun()) return;
    // By index, since a listener may cause a new draw.
    for (int i = 0; HasIndex(activeChallengesList, i); ++i) {
        DailyChallengeInProgressClass& challenge = activeChallengesList[i];
        if (challenge.objective != obj || challenge.IsComplete()) continue;
        Advance(challenge, progressAdd);
        // The reference may dangle once listeners have run, so nothing uses it after this call.
        // The loop tests its index against the list again on each turn.
        OnChallengeProgressed.Raise();
    }
}

void DailyChallengeManager::AddAllChallengeProgress(int progressAdd) {
    if (!HaveBegun()) return;
    // Completed challenges need no test, since Advance adds nothing to them. Listeners are told
    // once, after the loop, so they cannot change the list while it is being walked.
    for (DailyChallengeInProgressClass& challenge : activeChallengesList) Advance(challenge, progressAdd);
    OnChallengeProgressed.Raise();
}

// Pays the first completed and unclaimed challenge with this objective and returns its reward, or
// -1 if there is none to pay.
int DailyChallengeManager::ClaimCompletedChallengeReward(DailyChallengeObjEnum obj) {
    if (!HaveBegun()) return -1;
    auto* challenge = FindIf(activeChallengesList, [&](const auto& c) { return c.objective == obj && IsClaimable(c); });
    if (!challenge) return -1;
    const int reward = challenge->reward;
    // Marked before the money is paid, so that a claim made in response to the payment cannot
    // collect this reward again. The pointer is not used after that.
    challenge->isClaimed = true;
    GameManager::Instance()->AddCurrency(MoneyType::Lp, static_cast<float>(reward));
    if (const auto map = MapScreenScript::Existing(); map && IsAllDailyChallengesCompleted())
        map->ClearMarkedDailyChallenge();
    return reward;
}

bool DailyChallengeManager::IsAllDailyChallengesCompleted() const {
    // An empty list counts as completed, and likewise as claimed in the method below.
    return std::ranges::all_of(activeChallengesList, &DailyChallengeInProgressClass::IsComplete);
}

bool DailyChallengeManager::IsAllDailyChallengesClaimed() const {
    return std::ranges::all_of(activeChallengesList, &DailyChallengeInProgressClass::isClaimed);
}

Sprite DailyChallengeManager::GetObjIcon(DailyChallengeObjEnum obj) const {
    const auto* entry = FindBy(objectiveIcons, &DailyChallengeIconContainer::objective, obj);
    return entry ? entry->icon : Sprite();
}

std::string DailyChallengeManager::GetTimeLeftUntilReset() const {
    return FillInText("{value}", TimeLeftUntilReset("{value}"));
}

// The count first, and then the unit by its text id, which the label reads in its own language.
Substitutions DailyChallengeManager::TimeLeftUntilReset(const std::string& key) const {
    const std::optional<DateTime> next = NextResetTime();
    // A missing or unreadable timestamp and a deadline already past both show as 0.
    const std::int64_t seconds = next ? std::max<std::int64_t>(*next - WallClock::Now(), 0) : 0;
    const bool hours = seconds >= kSecondsPerHour;
    // Whole units only: 5400 seconds show 1 with "hours", and 3599 show 59 with "minutes". The
    // doubled braces leave a literal {time-unit} in the text, which the second substitution then
    // fills, so the order of the two matters.
    return {{key, fmt::format("{} {{time-unit}}", hours ? seconds / kSecondsPerHour : seconds / 60)},
            SubstituteText::OfText("{time-unit}", hours ? "hours" : "minutes")};
}

void DailyChallengeManager::NextDay() {
    if (!HaveBegun()) return;
    ResetChallengeProgressEndOfShift();
    ResetIfDue();
    // Raised on each new day, whether or not a reset was due, because the time left has changed
    // either way.
    OnResetTimeProgressed.Raise();
}

void DailyChallengeManager::ResetChallenges(bool claimUnclaimedChallenges) {
    if (!HaveBegun()) return;
    if (claimUnclaimedChallenges) {
        // Each claim marks one challenge, which is what ends this loop. It relies on the HaveBegun
        // test above, as a claim refused for that reason would mark nothing and the loop would go
        // on forever. The payments must also come before the list is cleared.
        while (const auto* unpaid = FindIf(activeChallengesList, IsClaimable))
            ClaimCompletedChallengeReward(unpaid->objective);
    }

    // A copy, because drawn entries are erased from it. No entry is drawn twice, and if fewer are
    // available than wanted the set is simply smaller.
    std::vector<DailyChallengeClass> candidates = availableChallengesList;
    std::erase_if(candidates, [](const DailyChallengeClass& entry) { return !entry.IsChallengeAvailable(); });
    activeChallengesList.clear();
    while (Count(activeChallengesList) < activeChallengesAmount && !candidates.empty()) {
        const auto drawn = candidates.begin() + Random::Int(0, Count(candidates));
        activeChallengesList.push_back(drawn->GetProgAndReward());
        candidates.erase(drawn);
    }

    // The quiet form serves Load, which draws a set when no saved challenge could be restored.
    if (claimUnclaimedChallenges) {
        Notify("popup-daily-challenge-reset");
        PlaySFX("Daily Challenge");
    }
}

void DailyChallengeManager::ResetChallengeProgressEndOfShift() {
    for (DailyChallengeInProgressClass& challenge : activeChallengesList) {
        const bool lastsOneShift = challenge.objective == DailyChallengeObjEnum::EarnMoney1Shift;
        // Earnings for a single shift start again from 0 the next day, but a target already
        // reached stays reached until it is claimed or replaced.
        if (lastsOneShift && !challenge.IsComplete() && !challenge.isClaimed) challenge.currProg = 0;
    }
}

std::optional<DateTime> DailyChallengeManager::NextResetTime() const {
    const std::optional<DateTime> last = DateTime::Parse(mobileLastResetTimestamp, kTimestampPattern);
    // With 24 hours configured the deadline lies 86,400 seconds after the last reset.
    return last ? std::optional(last->AddSeconds(irlHoursChallengeReset * kSecondsPerHour)) : std::nullopt;
}

void DailyChallengeManager::ResetIfDue() {
    // No readable time of a last reset means that one is due now, as does reaching the deadline
    // exactly.
    if (const auto next = NextResetTime(); next && WallClock::Now() < *next) return;
    ResetChallenges(true);
    // Written with the same pattern that NextResetTime parses. If the two differed, parsing would
    // fail and each call would reset again.
    mobileLastResetTimestamp = WallClock::Now().Format(kTimestampPattern);
}

std::vector<DailyChallengeSaveData> DailyChallengeManager::Save() const {
    std::vector<DailyChallengeSaveData> rows;
    // The names bind by position, so reordering the members of DailyChallengeInProgressClass would
    // mix up the saved numbers without a compile error. Load relies on that order too.
    for (const auto& [objective, maxProg, currProg, reward, isClaimed] : activeChallengesList) {
        rows.push_back({static_cast<int>(objective), maxProg, currProg, reward, isClaimed});
    }
    return rows;
}

void DailyChallengeManager::LoadResetCounter(int savedPcDayCounter, std::string timestamp) {
    pcDayCounter = savedPcDayCounter;
    mobileLastResetTimestamp = std::move(timestamp);
}

void DailyChallengeManager::Load(const std::vector<DailyChallengeSaveData>& rows) {
    const auto objectives = EnumValues<DailyChallengeObjEnum>();
    activeChallengesList.clear();
    for (const auto& [objEnum, maxProg, currProg, reward, isClaimed] : rows) {
        // Save writes the enumerator's number and this reads it as a position in the list of
        // values, so the two agree only while the enumerators count up from 0 without gaps. Rows
        // outside the list are dropped.
        if (HasIndex(objectives, objEnum))
            activeChallengesList.push_back({objectives[objEnum], maxProg, currProg, reward, isClaimed});
    }
    // A restored set may have run out while the game was closed, so it is checked against the
    // clock at once.
    activeChallengesList.empty() ? ResetChallenges(false) : ResetIfDue();
}

namespace {

// Its part of the saved game (save/SavedSection.h).
[[maybe_unused]] const bool savedSection = SavedSections::Add({
    .place = "daily-challenges",
    .load =
        [](OfflineDataManager& save) {
            if (const auto daily = DailyChallengeManager::Existing()) {
                // Has to come before Load, whose ResetIfDue reads the timestamp set here. In the
                // other order a set still running would be judged by the wrong time.
                daily->LoadResetCounter(save.Part<ProgressionClocksSaved>().dailyChallengePcDayCounter,
                                        save.Part<ProgressionClocksSaved>().dailyChallengeMobileLastResetTimestamp);
                daily->Load(save.Part<ProgressionSaved>().dailyChallengeData);
            }
        },
    .gather =
        [](OfflineDataManager& save) {
            if (auto daily = DailyChallengeManager::Existing()) {
                save.Part<ProgressionSaved>().dailyChallengeData = daily->Save();
                save.Part<ProgressionClocksSaved>().dailyChallengePcDayCounter = daily->SavePcDayCounter();
                save.Part<ProgressionClocksSaved>().dailyChallengeMobileLastResetTimestamp =
                    daily->SaveMobileLastResetTimestamp();
            }
        },
});

}  // namespace

}  // namespace pundo
