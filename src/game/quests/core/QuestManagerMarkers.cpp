/*
 * Moves and clears the map marker as quest steps begin, end or fall outside their hours.
 * MarkNextQuest carries the marker from a finished step to the next one, and MarkQuestChain puts
 * it on a chain's current step or on its waiting rewards. The tracked id is read from the saved
 * game, while changes go through MapScreenScript, so without a map screen these calls change no
 * marker.
 */
#include "game/quests/core/QuestManager.h"
#include "game/quests/map/MapScreenScript.h"
#include "game/quests/map/MapStuffSceneInstance.h"
#include "game/save/OfflineDataManager.h"

namespace pundo {
namespace {

void Track(const QuestNPC& step) {
    if (const auto map = MapScreenScript::Existing()) map->SetMapMarkerForQuest(step);
}

// For a finished chain, whose panel stays as a reminder of its rewards.
void TrackWithoutGuidance(const QuestNPC& step) {
    Track(step);
    if (const auto stuff = MapStuffSceneInstance::Existing())
        step.questType == QuestType::Tutorial ? stuff->StopTutorialGuidance() : stuff->StopQuestGuidance();
}

}  // namespace

// How the QuestManager keeps the map's markers on the right steps.

const std::string& QuestManager::TrackedID(QuestType kind) {
    // Tutorials have a slot of their own; the other quest types share one and so compete for it.
    const auto save = OfflineDataManager::Instance();
    return kind == QuestType::Tutorial ? save->playerMarkedTutorialID : save->playerMarkedQuestID;
}

// True means the step was tracked and due for clearing, even if there was no map to clear it on.
bool QuestManager::CheckClearQuestMarker(std::string_view id, bool clearEvenIfAllTheTime) {
    const QuestNPC* step = GetQuestNPC(id);
    if (!step || TrackedID(step->questType) != id) return false;
    if (!clearEvenIfAllTheTime && step->IsQuestAvailableTime()) return false;
    if (const auto map = MapScreenScript::Existing())
        step->questType == QuestType::Tutorial ? map->ClearMarkedTutorial() : map->ClearMarkedQuest();
    return true;
}

void QuestManager::CheckClearAllQuestMarker() {
    for (const auto& chain : questNPCHolderList) {
        if (const QuestData* current = GetQuestDataOngoingProgress(chain->First().QuestID)) {
            CheckClearQuestMarker(current->QuestID, false);
        }
    }
}

void QuestManager::MarkNextQuest(std::string_view prevQuestID, std::string_view nextQuestID,
                                 bool clearIfNextQuestIsEmpty) {
    if (prevQuestID.empty()) return;
    if (nextQuestID.empty()) {
        if (!clearIfNextQuestIsEmpty) return;
        const auto chain = GetQuestChain(prevQuestID);
        if (chain && IsRewardAvailableToClaim(*chain)) {
            TrackWithoutGuidance(*GetQuestNPC(prevQuestID));
        } else {
            CheckClearQuestMarker(prevQuestID, true);
        }
        return;
    }

    if (const QuestNPC* previous = GetQuestNPC(prevQuestID)) {
        const std::string& tracked = TrackedID(previous->questType);
        // The player is following something else: if B is tracked when A ends, the marker stays on
        // B. An empty slot is free to take.
        if (!tracked.empty() && tracked != prevQuestID) return;
    }
    const QuestNPC* next = GetQuestNPC(nextQuestID);
    if (!next || !next->IsMarkable()) return;
    // A chain that this step leads into but that has yet to open is marked when it opens, not before.
    const auto chain = GetQuestChain(nextQuestID);
    if (chain && chain->First().QuestID == next->QuestID && !chain->IsFirstQuestAvailable()) {
        CheckClearQuestMarker(prevQuestID, true);
        return;
    }
    Track(*next);
}

void QuestManager::MarkQuestChain(const QuestNPCHolder& chain) {
    if (const QuestData* current = GetQuestDataOngoingProgress(chain.First().QuestID)) {
        Track(*GetQuestNPC(current->QuestID));
    } else if (IsRewardAvailableToClaim(chain)) {
        // The empty next id leads MarkNextQuest into its end-of-chain branch, which marks the last
        // step without guidance.
        MarkNextQuest(chain.Last().QuestID, "", true);
    }
}

}  // namespace pundo
