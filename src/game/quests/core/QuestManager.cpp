/*
 * Keeps the quest definitions and the player's progress side by side and takes steps through
 * start, progress, finish and claim. InitializeAwake loads the definitions and indexes the step
 * ids; LoadQuestData then builds the player's state in the same chain and step order, so one Place
 * finds both. Until that load has run, lookups of state give null. Starting, progressing and
 * claiming change the state first and raise their event afterwards, so listeners already see the
 * new state. The saved section at the end hooks loading and saving into the game's save.
 */
#include "game/quests/core/QuestManager.h"

#include "engine/data/Resources.h"
#include "game/business_day/BusinessManager.h"
#include "game/customers/spawning/CustomerSpawner.h"
#include "game/framework/GameManager.h"
#include "game/framework/audio/AudioManager.h"
#include "game/framework/diagnostics/AnalyticsServiceManager.h"
#include "game/progression/level/LevelXPManager.h"
#include "game/quests/Tutorials.h"
#include "game/quests/map/MapScreenScript.h"
#include "game/quests/story/StoryReferenceManager.h"
#include "game/quests/tutorial/QuestTutorialSceneInstance.h"
#include "game/save/OfflineDataManager.h"
#include "game/save/SavedSection.h"

namespace pundo {
void QuestManager::Describe(Type<QuestManager>& type) {
    type.Field("chainsPath", &QuestManager::chainsPath);
    type.Field("questLogItemColor", &QuestManager::questLogItemColor);
    type.Field("questLogNPCColor", &QuestManager::questLogNPCColor);
    type.Field("questLogNormalColor", &QuestManager::questLogNormalColor);
    type.Field("questLogImportantColor", &QuestManager::questLogImportantColor);
    type.Field("questLogPlaceColor", &QuestManager::questLogPlaceColor);
    type.Field("questLogLpColor", &QuestManager::questLogLpColor);
    type.Field("questLogCrystalColor", &QuestManager::questLogCrystalColor);
    type.Field("questHUDItemColor", &QuestManager::questHUDItemColor);
    type.Field("questHUDNPCColor", &QuestManager::questHUDNPCColor);
    type.Field("questHUDNormalColor", &QuestManager::questHUDNormalColor);
    type.Field("questHUDImportantColor", &QuestManager::questHUDImportantColor);
    type.Field("questHUDPlaceColor", &QuestManager::questHUDPlaceColor);
    type.Field("questHUDLpColor", &QuestManager::questHUDLpColor);
    type.Field("questHUDCrystalColor", &QuestManager::questHUDCrystalColor);
}

void QuestManager::InitializeAwake() {
    questNPCHolderList = Resources::LoadAll<QuestNPCHolder>(chainsPath);
    for (int chain = 0; HasIndex(questNPCHolderList, chain); ++chain) {
        const std::vector<QuestNPC>& steps = questNPCHolderList[chain]->questNPCs;
        for (int step = 0; HasIndex(steps, step); ++step) {
            // The first use of an id wins: emplace leaves an existing entry alone, so a repeated
            // id keeps leading to the earlier step. The third step of the first chain is stored as
            // {0, 2}.
            const bool isNew = places.emplace(steps[step].QuestID, Place{chain, step}).second;
            if (!isNew)
                Log::Error("{}: the quest id '{}' is used twice", questNPCHolderList[chain]->Path(),
                           steps[step].QuestID);
        }
    }
}

void QuestManager::OnFirstFrame() {
    GameManager::WaitUntilInitialize({this, [this] { StartRoutine(HandleRewardQuestNgaco()); }});
}

void QuestManager::LoadQuestData(const std::vector<Quest_Data>& saved) {
    // The exchange sets the flag and answers its old value, so a second call ends here. Appending
    // again could move the holders and would double the entries.
    if (std::exchange(hasLoadedSave, true)) return;
    for (const auto& chain : questNPCHolderList) {
        QuestDataHolder holder{chain->questChainStringID};
        for (const QuestNPC& step : chain->questNPCs) {
            // Every defined step gets an entry, saved or not, or the indexes in places would lead
            // to the wrong one. The target comes from the definition, not the save. A saved row
            // without a definition is not taken over, so the next SaveQuestData leaves it out.
            QuestData data{.QuestID = step.QuestID, .maxProgress = step.MaxProgress};
            if (const Quest_Data* row = FindBy(saved, &Quest_Data::questID, step.QuestID)) {
                data.CurrentProgress = row->currProgress;
                data.isClaimed = row->isClaimed;
            }
            if (data.isClaimed) step.CompleteAchievement();
            holder.QuestDatas.push_back(std::move(data));
        }
        QuestDatas.push_back(std::move(holder));
    }
    CalculateTotalStatBuff();
}

void QuestManager::SaveQuestData() const {
    // Without this, saving before the load would replace the saved rows with an empty list.
    if (!hasLoadedSave) return;
    std::vector<Quest_Data>& rows = OfflineDataManager::Instance()->questDataList;
    rows.clear();
    for (const QuestDataHolder& holder : QuestDatas) {
        for (const QuestData& data : holder.QuestDatas)
            rows.push_back({data.QuestID, data.CurrentProgress, data.isClaimed});
    }
}

const QuestData* QuestManager::FindData(std::string_view id) const {
    const auto found = places.find(id);
    // The index is filled before the save is loaded, so a known id can still have no state; that
    // answers null, as an unknown id does.
    if (found == places.end() || !HasIndex(QuestDatas, found->second.chain)) return nullptr;
    return &QuestDatas[found->second.chain].QuestDatas.at(found->second.step);
}

QuestData* QuestManager::GetQuestData(std::string_view id) {
    return const_cast<QuestData*>(FindData(id));
}

const QuestNPC* QuestManager::GetQuestNPC(std::string_view id) const {
    const auto found = places.find(id);
    return found == places.end() ? nullptr
                                 : &questNPCHolderList.at(found->second.chain)->questNPCs.at(found->second.step);
}

QuestDataHolder* QuestManager::GetQuestDataHolder(std::string_view chainID) {
    return FindBy(QuestDatas, &QuestDataHolder::questChain, chainID);
}

Ref<QuestNPCHolder> QuestManager::GetQuestNPCHolder(std::string_view chainID) const {
    const auto* found =
        FindIf(questNPCHolderList, [&](const auto& chain) { return chain->questChainStringID == chainID; });
    return found ? *found : nullptr;
}

Ref<QuestNPCHolder> QuestManager::GetQuestChain(std::string_view id) const {
    const auto found = places.find(id);
    return found == places.end() ? nullptr : questNPCHolderList.at(found->second.chain);
}

std::string QuestManager::GetQuestChainName(std::string_view id) const {
    const auto chain = GetQuestChain(id);
    return chain ? chain->questChainStringID : "";
}

std::vector<Sprite> QuestManager::GetQuestIcon(std::string_view id) const {
    const QuestNPC* step = GetQuestNPC(id);
    return step ? step->GetQuestIcons() : std::vector<Sprite>();
}

float QuestManager::GetMaxProgress(const QuestData& data) const {
    const QuestNPC* step = GetQuestNPC(data.QuestID);
    return step ? static_cast<float>(step->MaxProgress) : -1;
}

std::vector<QuestData*> QuestManager::GetAllQuestDatas() {
    std::vector<QuestData*> all;
    for (QuestDataHolder& holder : QuestDatas) {
        for (QuestData& data : holder.QuestDatas) all.push_back(&data);
    }
    return all;
}

// Follows NextQuestID past each claimed step: with A and B claimed and C not, asking for A gives
// C. A next id that names no step ends the walk with null. A claimed step that names itself as the
// next is returned although it is claimed.
QuestData* QuestManager::GetQuestDataOngoingProgress(std::string_view id) {
    QuestData* data = GetQuestData(id);
    while (data && data->isClaimed) {
        const std::string next = GetQuestNext(data->QuestID);
        if (next == data->QuestID) break;  // a step that repeats
        data = GetQuestData(next);
    }
    return data;
}

bool QuestManager::IsQuestStarted(std::string_view id) const {
    const QuestData* data = FindData(id);
    return data && data->IsStarted();
}

bool QuestManager::IsQuestComplete(std::string_view id) const {
    const QuestData* data = FindData(id);
    return data && data->IsComplete();
}

bool QuestManager::IsCompletedQuestClaimed(std::string_view id) const {
    const QuestData* data = FindData(id);
    return data && data->isClaimed;
}

bool QuestManager::IsQuestAvailableTime(std::string_view id) const {
    const QuestNPC* step = GetQuestNPC(id);
    return step && step->IsQuestAvailableTime();
}

bool QuestManager::IsQuestLevelRequirementMet(std::string_view id) const {
    const QuestNPC* step = GetQuestNPC(id);
    return step && LevelXPManager::Instance()->IsRequiredLevelMet(step->minLevelRequirement);
}

// The first step decides the chain's kind and whether it is open. A finished chain still counts
// while a reward waits to be claimed.
bool QuestManager::HasChainToShow(QuestType kind) const {
    return std::ranges::any_of(questNPCHolderList, [&](const auto& chain) {
        return chain->First().questType == kind && chain->IsFirstQuestAvailable() &&
               (IsRewardAvailableToClaim(*chain) || !chain->IsQuestChainCompleted());
    });
}

void QuestManager::StartQuest(std::string_view id) {
    QuestData* data = GetQuestData(id);
    // A claimed step counts as started, so it cannot begin again until ResetQuestProgress has
    // cleared it.
    if (!data || data->IsStarted()) return;
    data->CurrentProgress = 0;
    OnQuestStart.Raise(data->QuestID);
    const QuestNPC& step = *GetQuestNPC(data->QuestID);
    const auto map = MapScreenScript::Existing();
    if (map && step.IsMarkable() && step.IsQuestAvailableTime()) map->SetMapMarkerForQuest(step);
}

void QuestManager::AddQuestProgress(std::string_view id, int value) {
    // The sum passes the checks below like any set value. An unstarted step at -1 plus 1 would
    // give 0, yet it is refused, because the check looks at the progress before the change.
    if (const QuestData* data = FindData(id)) SetQuestProgressValue(id, data->CurrentProgress + value);
}

void QuestManager::SetQuestProgressValue(std::string_view id, int value) {
    QuestData* data = GetQuestData(id);
    if (!data || !data->IsStarted() || data->IsComplete() || data->isClaimed) return;
    // The value is not capped: a step at 4 of 5 that gets 3 more is stored as 7. Since a complete
    // step is refused above, further progress does not raise OnQuestFinish again. On the finishing
    // change it comes before OnAddProgress.
    data->CurrentProgress = value;
    if (data->IsComplete()) {
        OnQuestFinish.Raise(data->QuestID);
        OfflineDataManager::Instance()->MarkSaveIsRequired();
    }
    OnAddProgress.Raise(data->QuestID);
}

// An earlier claim is not checked for: a second call raises the event and adds to the counters
// again. A caller that may repeat asks IsCompletedQuestClaimed first, as BossDies does.
void QuestManager::ClaimCompletedQuest(std::string_view id) {
    QuestData* data = GetQuestData(id);
    if (!data) return Log::Error("cannot claim the unknown quest '{}'", id);
    // From here on the step's own id is used, since a listener may change the text that the caller passed.
    const QuestNPC& step = *GetQuestNPC(id);
    data->isClaimed = true;
    OnQuestClaimed.Raise(step.QuestID);

    if (step.autoClaimReward) GiveRewardsOnce(step);
    CheckClearQuestMarker(step.QuestID, true);
    CheckAndCalculateStatBuff(step.QuestID);
    step.CompleteAchievement();
    if (step.IsFinalQuest()) AnalyticsServiceManager::Instance()->SendQuestEvent(step.QuestID);

    const auto save = OfflineDataManager::Instance();
    if (step.questType == QuestType::MainQuest) ++save->mainQuestCompleted;
    if (step.questType == QuestType::SideQuest) ++save->sideQuestCompleted;
    // Comes last, so that the claim and the raised counters are already in place when the game is
    // saved.
    save->SaveAllData();
}

void QuestManager::ResetQuestProgress(std::string_view id) {
    QuestData* data = GetQuestData(id);
    if (!data) return;
    // Both fields must go back, as IsStarted is true for a claim as well as for progress above -1.
    // No event is raised and nothing is saved here.
    data->isClaimed = false;
    data->CurrentProgress = QuestData::kNotStarted;
}

void QuestManager::PlayQuestStartSFX(std::string_view id) const {
    if (IsQuestPlayStartSFX(id)) PlaySFX("Quest Mulai");
}

void QuestManager::PlayQuestFinishSFX(std::string_view id) const {
    if (IsQuestPlayFinishSFX(id)) PlaySFX("Quest Finish");
}

void QuestManager::LeveledUpCheckQuest(int playerLevel) const {
    for (const auto& chain : questNPCHolderList) {
        for (const QuestNPC& step : chain->questNPCs) {
            // Equal, not at least: a step that needs level 5 is announced when 5 is passed in and
            // not again at 6.
            if (step.minLevelRequirement == playerLevel) OnNewQuestLevelReached.Raise(step.QuestID);
        }
    }
}

// At most one step of each chain is completed in a call. The step after it is marked, but even if
// sleeping completes that one too, it waits for the next call.
void QuestManager::CompleteCurrentSleepQuests() {
    for (const auto& chain : questNPCHolderList) {
        if (chain->IsQuestChainCompleted()) continue;
        const QuestData* current = GetQuestDataOngoingProgress(chain->First().QuestID);
        if (!current || !IsQuestProgressedBySleeping(current->QuestID)) continue;

        const QuestNPC& step = *GetQuestNPC(current->QuestID);
        // Needed first, since AddQuestProgress ignores an unstarted step; one already under way
        // keeps its progress. Adding the whole target then suffices from any point: 1 of 3 becomes
        // 4.
        StartQuest(step.QuestID);
        AddQuestProgress(step.QuestID, step.MaxProgress);
        ClaimCompletedQuest(step.QuestID);
        OnQuestCompletedBySleeping.Raise(step.QuestID);
        MarkNextQuest(step.QuestID, step.NextQuestID, false);
    }
}

void QuestManager::SkipTutorial() {
    isInTutorial = false;
    if (const auto business = BusinessManager::Existing()) business->SetIsBusinessOpen(false);
    // Relies on the enum values from FirstDay1 to FirstDay22 being consecutive.
    for (int step = int(TutorialStep::FirstDay1); step <= int(TutorialStep::FirstDay22); ++step) {
        const std::string_view id = Tutorials::Id(TutorialStep(step));
        QuestData* data = GetQuestData(id);
        if (!data) return Log::Error("the tutorial has no step {}", id);
        // Written directly instead of through ClaimCompletedQuest, so no step causes a save or a
        // reward of its own here. Of the quest events, this raises only OnQuestClaimed.
        data->CurrentProgress = 1;
        data->isClaimed = true;
        OnQuestClaimed.Raise(data->QuestID);
    }
    if (const auto firstDay = FindStory<QuestTutorialSceneInstance>()) firstDay->SkipTutorial();

    if (const auto spawner = CustomerSpawner::Existing()) spawner->DespawnAllCustomers();

    if (const auto map = MapScreenScript::Existing()) {
        map->ClearMarkedQuest();
        map->ClearMarkedTutorial();
    }
}

void QuestManager::SkipAllQuests() {
    for (QuestData* data : GetAllQuestDatas()) {
        data->isClaimed = true;
        data->CurrentProgress = data->maxProgress;
    }
    isInTutorial = false;
}

namespace {

// Its part of the saved game (save/SavedSection.h).
[[maybe_unused]] const bool savedSection = SavedSections::Add({
    .place = "quests",
    .load =
        [](OfflineDataManager& save) {
            if (const auto quests = QuestManager::Existing()) quests->LoadQuestData(save.questDataList);
        },
    .gather =
        [](OfflineDataManager&) {
            // With no manager the rows in the save stay as they are, since SaveQuestData is what
            // rewrites them.
            if (auto quests = QuestManager::Existing()) quests->SaveQuestData();
        },
});

}  // namespace

}  // namespace pundo
