/*
 * Lists the fields of the story records for data, and switches a finished quest's objects.
 */
#include "game/quests/story/StoryRecords.h"

namespace pundo {

void ObjectsDuringQuest::Describe(Type<ObjectsDuringQuest>& type) {
    using Self = ObjectsDuringQuest;
    type.Field("questID", &Self::questID).Names("quest");
    type.Field("objects", &Self::objects);
}

void ObjectsActivateDeactivateAfterQuest::Describe(Type<ObjectsActivateDeactivateAfterQuest>& type) {
    using Self = ObjectsActivateDeactivateAfterQuest;
    type.Field("activateAfterQuest", &Self::activateAfterQuest);
    type.Field("deactivateAfterQuest", &Self::deactivateAfterQuest);
}

// Works both ways: true turns the first list on and the second off, false does the reverse, so an
// unfinished quest gets its earlier look back. An object in both lists follows the second, which
// is set last: true leaves it off.
void ObjectsActivateDeactivateAfterQuest::ActivateDeactivateObjects(bool isQuestComplete) const {
    SetAllActive(activateAfterQuest, isQuestComplete);
    SetAllActive(deactivateAfterQuest, !isQuestComplete);
}

void QuestTimelineContainer::Describe(Type<QuestTimelineContainer>& type) {
    using Self = QuestTimelineContainer;
    type.Field("timelinePrefab", &Self::timelinePrefab);
    type.Field("objectsDuringTimeline", &Self::objectsDuringTimeline);
    type.Field("OnTimelineStarts", &Self::OnTimelineStarts);
    type.Field("OnTimelineFinished", &Self::OnTimelineFinished);
}

}  // namespace pundo
