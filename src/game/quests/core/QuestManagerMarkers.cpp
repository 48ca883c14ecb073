#include "game/quests/core/QuestManager.h"
#include "game/save/OfflineDataManager.h"

namespace pundo {

// How the QuestManager keeps the map's markers on the right steps.

const std::string& QuestManager::TrackedID(QuestType kind) {
    const auto save = OfflineDataManager::Instance();
    return kind == QuestType::Tutorial ? save->playerMarkedTutorialID : save->playerMarkedQuestID;
}

bool QuestManager::CheckClearQuestMarker(std::string_view id, bool clearEvenIfAllTheTime) {
    const QuestNPC* step = GetQuestNPC(id);
    if (!step || TrackedID(step->questType) != id) return false;
    if (!clearEvenIfAllTheTime && step->IsQuestAvailableTime()) return false;
    // TODO(quests): MapScreenScript's ClearMarkedTutorial() for a Tutorial step, else its ClearMarkedQuest()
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
            // TODO(quests): MapScreenScript's SetMapMarkerForQuest(the previous step), with its guidance off:
            // MapStuffSceneInstance's markerAgent->StopShowingDirection() and DeactivateOnScreenIndicatorTarget(), or
            // their ...Tutorial twins for a Tutorial step
        } else {
            CheckClearQuestMarker(prevQuestID, true);
        }
        return;
    }

    if (const QuestNPC* previous = GetQuestNPC(prevQuestID)) {
        const std::string& tracked = TrackedID(previous->questType);
        if (!tracked.empty() && tracked != prevQuestID) return;
    }
    // TODO(quests): if the next step exists and IsMarkable(), MapScreenScript's SetMapMarkerForQuest(it)
}

void QuestManager::MarkQuestChain(const QuestNPCHolder& chain) {
    if (GetQuestDataOngoingProgress(chain.First().QuestID)) {
        // TODO(quests): MapScreenScript's SetMapMarkerForQuest(that current step)
    } else if (IsRewardAvailableToClaim(chain)) {
        MarkNextQuest(chain.Last().QuestID, "", true);
    }
}

}  // namespace pundo
