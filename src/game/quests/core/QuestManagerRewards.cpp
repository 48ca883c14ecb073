/*
 * Hands out quest rewards and keeps the total of the stat buffs that claimed steps grant. Two
 * records decide what is due: IsCompletedQuestClaimed tells how far a chain has got, and
 * redeemedQuestRewardsList in the save tells which steps have already paid out. Claiming walks a
 * chain in order, pays through GiveRewardsOnce and then saves. Buffs are not paid out but
 * recalculated from the claimed steps.
 */
#include <array>

#include "game/framework/GameManager.h"
#include "game/quests/Tutorials.h"
#include "game/quests/core/QuestManager.h"
#include "game/save/OfflineDataManager.h"
#include "game/ui/UIUtilityManager.h"

namespace pundo {

// The QuestManager's rewards and stat buffs.
namespace {

// An early version paid too much for these steps, and it is taken back once from each saved game.
constexpr std::array kOverpaidSteps{TutorialStep::Upgrade2, TutorialStep::Blueprint3, TutorialStep::Tools2};
// Stored in saved games to show that the correction has run; with another text it would run again
// on those saves.
constexpr const char* kCorrectionMarker = "handle-reward-tutorial-kelvo-drasp";
// For one step at most 100 instalments are taken, each in one currency: up to 500 building
// material, or 50,000,000 Lp, or a mix.
constexpr int kInstalments = 100;
constexpr float kMaterialPerInstalment = 5;
constexpr float kLpPerInstalment = 500'000;

bool WasRedeemed(std::string_view id) {
    return Contains(OfflineDataManager::Instance()->redeemedQuestRewardsList, id);
}

// True when the player had anything to take.
bool TakeBackOverpayment() {
    const auto game = GameManager::Instance();
    int taken = 0;
    // Lp is tried only when the material call fails. If material can be taken 40 times, the other
    // 60 instalments are tried in Lp; the loop ends early once both calls fail.
    while (taken < kInstalments && (game->ReduceCurrency(MoneyType::BuildingMaterial, kMaterialPerInstalment, false) ||
                                    game->ReduceCurrency(MoneyType::Lp, kLpPerInstalment, false))) {
        ++taken;
    }
    return taken > 0;
}

}  // namespace

bool QuestManager::IsRewardAvailableToClaim(const QuestNPCHolder& chain) const {
    return !GetQuestRewards(chain, true, true).empty();
}

std::vector<RewardData> QuestManager::GetQuestRewards(const QuestNPCHolder& chain, bool checkOnlyCompleted,
                                                      bool checkUnclaimed) const {
    std::vector<RewardData> rewards;
    for (const QuestNPC& step : chain.questNPCs) {
        // Steps are claimed in order, so the first unclaimed one ends the search, while a redeemed
        // one is merely skipped. With A redeemed, B claimed but unpaid and C unclaimed, both flags
        // together give B's rewards alone.
        if (checkOnlyCompleted && !IsCompletedQuestClaimed(step.QuestID)) break;
        if (checkUnclaimed && WasRedeemed(step.QuestID)) continue;
        rewards.insert(rewards.end(), step.Rewards().begin(), step.Rewards().end());
    }
    return rewards;
}

std::vector<RewardData> QuestManager::ClaimAllAvailableQuestRewards(const QuestNPCHolder& chain, bool withNotices) {
    std::vector<RewardData> given;
    for (const QuestNPC& step : chain.questNPCs) {
        if (!IsCompletedQuestClaimed(step.QuestID)) break;
        if (!step.Rewards().empty() && GiveRewardsOnce(step, withNotices)) {
            given.insert(given.end(), step.Rewards().begin(), step.Rewards().end());
        }
        // The last step is the one MarkQuestChain leaves marked as a reminder of rewards, and that
        // reminder is now out of date.
        CheckClearQuestMarker(chain.Last().QuestID, true);
    }
    OfflineDataManager::Instance()->SaveAllData({.toCloud = true});
    return given;
}

bool QuestManager::GiveRewardsOnce(const QuestNPC& step, bool withNotices) {
    if (WasRedeemed(step.QuestID)) return false;
    // Noted first, in case a reward's listener saves or claims again.
    OfflineDataManager::Instance()->redeemedQuestRewardsList.push_back(step.QuestID);
    for (const RewardData& reward : step.Rewards()) reward.ReceiveReward(withNotices);
    return true;
}

std::vector<QuestStatBuff> QuestManager::GetStatBuff(QuestStatBuffTypeEnum type) const {
    std::vector<QuestStatBuff> buffs = totalStatBuff;
    std::erase_if(buffs, [&](const QuestStatBuff& buff) { return buff.type != type; });
    return buffs;
}

// Call this once the step counts as claimed, or its buffs are left out of the total. The total is
// rebuilt before the event is raised, so listeners read the new values.
void QuestManager::CheckAndCalculateStatBuff(std::string_view id) {
    const QuestNPC* step = GetQuestNPC(id);
    if (!step || step->statBuffOnComplete.empty()) return;
    CalculateTotalStatBuff();
    for (const QuestStatBuff& buff : step->statBuffOnComplete) OnTotalStatBuffChanged.Raise(buff.type);
}

// Within a chain a later step's buffs replace an earlier one's; those of different chains add up.
void QuestManager::CalculateTotalStatBuff() {
    totalStatBuff.clear();
    for (const auto& chain : questNPCHolderList) {
        std::vector<QuestStatBuff> buffs;
        for (const QuestNPC& step : chain->questNPCs) {
            if (!IsCompletedQuestClaimed(step.QuestID)) break;
            // The whole list is replaced, not merged by type. If a chain grants MaxHP 10 and later
            // MaxHP 20, it counts as 20; another chain's MaxHP 5 makes the total 25.
            if (!step.statBuffOnComplete.empty()) buffs = step.statBuffOnComplete;
        }
        for (const QuestStatBuff& buff : buffs) {
            const auto isAlike = [&](const QuestStatBuff& other) {
                return other.type == buff.type && other.valueType == buff.valueType;
            };
            if (QuestStatBuff* total = FindIf(totalStatBuff, isAlike)) {
                total->value += buff.value;
            } else {
                totalStatBuff.push_back(buff);
            }
        }
    }
}

Routine QuestManager::HandleRewardQuestNgaco() {
    const auto save = OfflineDataManager::Instance();
    if (Contains(save->genericSavedStringList, kCorrectionMarker)) co_return;
    // Noted before anything is taken, so a second run stops at the check above.
    save->genericSavedStringList.emplace_back(kCorrectionMarker);

    bool tookAnything = false;
    for (int i = 0; HasIndex(kOverpaidSteps, i); ++i) {
        const std::string_view step = Tutorials::Id(kOverpaidSteps[i]);
        if (!IsCompletedQuestClaimed(step) || !WasRedeemed(step)) continue;
        tookAnything |= TakeBackOverpayment();
        // The suffix is the step's place in kOverpaidSteps counted from 1, so Blueprint3 leaves an
        // entry ending in -2. Reordering the array would change what these entries mean.
        save->genericSavedStringList.push_back(fmt::format("{}-{}", kCorrectionMarker, i + 1));
    }

    for (int frame = 0; frame < 3; ++frame) co_await EndOfFrame();
    save->SaveAllData({.gather = false});
    if (tookAnything) {
        UIUtilityManager::Instance()->ShowPopUpWindow(
            PopUpWindowTypeEnum::Notice, {{.contentStringID = "popup-notice-handle-reward-tutorial-drasp"}});
    }
}

}  // namespace pundo
