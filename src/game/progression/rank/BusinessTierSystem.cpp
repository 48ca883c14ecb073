/*
 * Carries the business from rank to rank. AddXP fills the bar of the next tier; once it is full,
 * that tier's challenges open and take progress, and when all are complete CheckTierUp claims the
 * rank and empties the bar. The tier being worked towards is always the one after currTierIdx, and
 * most steps ask IsChallengesAvailable before touching it. Saving and loading pass through the
 * section registered at the end, with challenge progress matched by position in the lists.
 */
#include "game/progression/rank/BusinessTierSystem.h"

#include <array>

#include "game/business_day/BusinessManager.h"
#include "game/framework/GameManager.h"
#include "game/framework/diagnostics/AnalyticsServiceManager.h"
#include "game/progression/Ledger.h"
#include "game/progression/ProgressionSaveData.h"
#include "game/progression/bookshop/TokoBukuTeknikManager.h"
#include "game/progression/upgrades/BusinessUpgradeManager.h"
#include "game/quests/map/MapScreenScript.h"
#include "game/save/OfflineDataManager.h"
#include "game/save/SavedSection.h"

namespace pundo {
namespace {

constexpr float kXpFactor = 2;

// Pairs of rank and achievement. Rank 1 has none, being the rank at the start.
constexpr std::array<std::pair<int, AchievementGroup>, 4> kRankAchievements{{{2, AchievementGroup::Rank2},
                                                                             {3, AchievementGroup::Rank3},
                                                                             {4, AchievementGroup::Rank4},
                                                                             {5, AchievementGroup::Rank5}}};

// The level that a level challenge asks about; -1 for a feature that the scene lacks, and 0 for such a technique.
int CurrentLevelOf(BusinessTierObjTypeEnum type) {
    using enum BusinessTierObjTypeEnum;
    // Whatever is not one of these two kinds falls through to the techniques below, so callers
    // must pass level challenges only.
    if (type == UpgradeGerobakPundo || type == UpgradePotKaldu) {
        const auto upgrades = BusinessUpgradeManager::Existing();
        const auto feature =
            type == UpgradePotKaldu ? BusinessFeatureIDEnum::PotKaldu : BusinessFeatureIDEnum::GerobakPundo;
        return upgrades ? upgrades->GetFeatureCurrTier(feature) : -1;
    }
    const auto books = TokoBukuTeknikManager::Existing();
    const auto teknik =
        type == BeliTeknikMasakPundo ? TokoBukuTeknikTypeEnum::MasakPundo : TokoBukuTeknikTypeEnum::BikinKaldu;
    return books ? books->GetTeknikCurrLevel(teknik) : 0;
}

}  // namespace

// The current tier and its experience are not registered, since they belong to the saved game and
// arrive through Load.
void BusinessTierSystem::Describe(Type<BusinessTierSystem>& type) {
    using Self = BusinessTierSystem;
    type.Field("tiers", &Self::tiers);
    type.Field("maxTier", &Self::maxTier);
    type.Field("rankChallengeIcons", &Self::rankChallengeIcons);
    type.Field("xp_customerRanks", &Self::xp_customerRanks);
    type.Field("xp_obstacleArsonist", &Self::xp_obstacleArsonist);
    type.Field("xp_obstaclePyromaniac", &Self::xp_obstaclePyromaniac);
    type.Field("xp_obstacleKabur", &Self::xp_obstacleKabur);
    type.Field("xp_obstacleLalat", &Self::xp_obstacleLalat);
    type.Field("xp_obstacleItemThief", &Self::xp_obstacleItemThief);
    type.Field("xp_obstacleBowlThief", &Self::xp_obstacleBowlThief);
    type.Field("xp_obstacleStockThief", &Self::xp_obstacleStockThief);
    type.Field("xp_obstacleTuyul", &Self::xp_obstacleTuyul);
    type.Field("xp_obstacleKunti", &Self::xp_obstacleKunti);
    type.Field("OnLevelUp", &Self::OnLevelUp);
}

void BusinessTierSystem::OnCreate() {
    SceneInstance::OnCreate();
    // Levels may have been reached before the challenges could notice, so they are compared once
    // the game is ready.
    GameManager::WaitUntilInitialize({this, &BusinessTierSystem::HandleRankChallengeUpgrade});
}

// Looks at the list alone and ignores maxTier. With 5 tiers and a maxTier of 3, the business at
// index 2 still gets tier 3 here, although its challenges never open.
const BusinessTierContainer* BusinessTierSystem::GetNextTierProgression() const {
    return HasIndex(tiers, currTierIdx + 1) ? &tiers[currTierIdx + 1] : nullptr;
}

int BusinessTierSystem::XpRequired() const {
    const BusinessTierContainer* next = GetNextTierProgression();
    return next ? next->xpNeeded : -1;
}

// Without a next tier the bar counts as full, which makes AddXP stop at once.
bool BusinessTierSystem::IsCurrLevelXpMaxed() const {
    const BusinessTierContainer* next = GetNextTierProgression();
    return !next || currTierCurrXp >= next->xpNeeded;
}

bool BusinessTierSystem::IsTierUpReady() const {
    // The order matters: IsChallengesAvailable rules out a missing next tier before the pointer is
    // used. A tier with no challenges is ready as soon as its bar is full.
    return IsChallengesAvailable() &&
           std::ranges::all_of(GetNextTierProgression()->challenges, &BusinessTierChallengeContainer::IsComplete);
}

Sprite BusinessTierSystem::GetChallengeIcon(BusinessTierObjTypeEnum type) const {
    const auto* entry = FindBy(rankChallengeIcons, &BusinessRankChallengeIcon::type, type);
    return entry ? entry->icon : Sprite();
}

int BusinessTierSystem::Xp_customerRank(int customerRank) const {
    // Rank 3 reads index 2. A rank outside the list falls back to index 0, so the list must hold
    // at least one entry.
    return xp_customerRanks.at(HasIndex(xp_customerRanks, customerRank - 1) ? customerRank - 1 : 0);
}

void BusinessTierSystem::AddXP(float xpAdded) {
    // Past this line a next tier exists, so XpRequired below cannot be -1.
    if (IsCurrLevelXpMaxed()) return;
    float award = kXpFactor * xpAdded;
    // The bonus is a percentage of the doubled award: 10 XP becomes 20, and an increase of 50
    // makes it 30.
    if (const auto business = BusinessManager::Existing()) award += award * business->businessXpIncrease / 100;
    currTierCurrXp = std::min(currTierCurrXp + award, static_cast<float>(XpRequired()));
    // The bar was not full on entry, so this holds just on the award that fills it. The map is
    // marked then, and levels reached earlier are credited at once.
    if (IsChallengesAvailable()) {
        if (const auto map = MapScreenScript::Existing()) map->SetMapMarkerForRankChallenge();
        HandleRankChallengeUpgrade();
    }
    OnXpChanged.Raise(currTierCurrXp);
}

void BusinessTierSystem::HandleRankChallengeUpgrade() {
    if (!IsChallengesAvailable()) return;
    // The index is valid because the check above keeps currTierIdx below the top tier, which lies
    // within the list.
    for (BusinessTierChallengeContainer& challenge : tiers.at(currTierIdx + 1).challenges) {
        // A missing feature reports -1 and so stays below any target from 0 up.
        if (!challenge.IsLevelChallenge() || CurrentLevelOf(challenge.type) < challenge.MaxProgress()) continue;
        // Set to the target rather than to the level, so a higher level does not overshoot. A
        // challenge already met is set and announced again on a later call.
        challenge.currProgress = static_cast<float>(challenge.MaxProgress());
        OnChallengedProgressed.Raise();
    }
}

void BusinessTierSystem::AddChallengesProgress(BusinessTierObjTypeEnum type, float progress) {
    if (!IsChallengesAvailable()) return;
    auto* challenge = FindBy(tiers.at(currTierIdx + 1).challenges, &BusinessTierChallengeContainer::type, type);
    if (!challenge || challenge->IsComplete()) return;
    const auto target = static_cast<float>(challenge->MaxProgress());
    // A level challenge takes no part progress: with a target of 3, level 2 is ignored and level 3
    // completes it.
    if (challenge->IsLevelChallenge() && progress < target) return;
    // Counters add up and stop at the target: 8 of 10 plus 5 gives 10.
    challenge->currProgress = std::min(challenge->currProgress + progress, target);
    OnChallengedProgressed.Raise();
}

// Every challenge goes through AddChallengesProgress, so nothing counts while they are closed, and
// a level challenge moves only if the amount alone reaches its target.
void BusinessTierSystem::AddAllChallengesProgress(int add) {
    const BusinessTierContainer* next = GetNextTierProgression();
    if (!next) return;
    for (const auto& challenge : next->challenges) AddChallengesProgress(challenge.type, static_cast<float>(add));
}

bool BusinessTierSystem::CheckTierUp() {
    if (!IsTierUpReady()) return false;
    // The index rises before the events, so listeners, analytics and achievements all see the new
    // rank. The challenges then shut again until the next bar is full.
    ++currTierIdx;
    currTierCurrXp = 0;
    OnXpChanged.Raise(0);
    OnLevelUp.Raise();
    if (const auto map = MapScreenScript::Existing()) map->ClearMarkedRankChallenge();
    AnalyticsServiceManager::Instance()->SendRankEvent(CurrRank());
    CheckAchievementsRank();
    return true;
}

// Goes through all ranks up to the present one, so that a loaded game at rank 3 reports both Rank2
// and Rank3. Groups reported earlier are reported again.
void BusinessTierSystem::CheckAchievementsRank() const {
    for (const auto& [rank, group] : kRankAchievements) {
        if (IsBusinessRankAchieved(rank)) Ledger::AddAchievement(group);
    }
}

// Writes one row for each tier, even one without challenges, because Load finds tiers and
// challenges by their position. Reordering them in the data would hand saved progress to the wrong
// challenge.
std::vector<BusinessTierSaveData> BusinessTierSystem::SaveChallengeProgress() const {
    std::vector<BusinessTierSaveData> rows;
    for (const BusinessTierContainer& tier : tiers) {
        BusinessTierSaveData& row = rows.emplace_back();
        for (const auto& challenge : tier.challenges) row.challengeProgressList.push_back(challenge.currProgress);
    }
    return rows;
}

void BusinessTierSystem::Load(int savedTierIdx, float currTierXp,
                              const std::vector<BusinessTierSaveData>& proggressList) {
    // A saved index above the present top is lowered to it: 4 becomes 2 when maxTier is 3.
    currTierIdx = Clamp(savedTierIdx, 0, TopTierIdx());
    currTierCurrXp = currTierXp;
    // Stops at the shorter list on both levels, so tiers or challenges added since the save keep
    // the progress they have.
    for (int i = 0; HasIndex(tiers, i) && HasIndex(proggressList, i); ++i) {
        auto& challenges = tiers[i].challenges;
        const std::vector<float>& saved = proggressList[i].challengeProgressList;
        for (int j = 0; HasIndex(challenges, j) && HasIndex(saved, j); ++j) challenges[j].currProgress = saved[j];
    }
    OnXpChanged.Raise(currTierCurrXp);
    OnLevelUp.Raise();
    CheckAchievementsRank();
}

namespace {

// Its part of the saved game (save/SavedSection.h).
[[maybe_unused]] const bool savedSection = SavedSections::Add({
    .place = "rank",
    .load =
        [](OfflineDataManager& save) {
            if (const auto rank = BusinessTierSystem::Existing()) {
                rank->Load(save.businessCurrTierIdx, save.businessTierCurrXp,
                           save.Part<ProgressionSaved>().businessTierChallengeProgress);
            }
        },
    .gather =
        [](OfflineDataManager& save) {
            // Without the system in the scene, the values already in the save are left as they
            // are.
            if (auto rank = BusinessTierSystem::Existing()) {
                save.businessCurrTierIdx = rank->SaveCurrTierIdx();
                save.businessTierCurrXp = rank->SaveCurrTierXP();
                save.Part<ProgressionSaved>().businessTierChallengeProgress = rank->SaveChallengeProgress();
            }
        },
});

}  // namespace

}  // namespace pundo
