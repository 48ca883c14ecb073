#pragma once

#include <string>
#include <vector>

#include "engine/data/TemplateOnDemand.h"
#include "engine/scene/Component.h"
#include "game/framework/activation/ObjectsToActivateDeactivate.h"

namespace pundo {

// The objects that exist only while one step is current.
struct ObjectsDuringQuest {
    static void Describe(Type<ObjectsDuringQuest>& type);

    std::string questID;
    ObjectsToActivateDeactivate objects;
};

// The objects that come, and those that go, when a quest is done.
struct ObjectsActivateDeactivateAfterQuest {
    static void Describe(Type<ObjectsActivateDeactivateAfterQuest>& type);

    void ActivateDeactivateObjects(bool isQuestComplete) const;

    std::vector<Ref<SceneObject>> activateAfterQuest;
    std::vector<Ref<SceneObject>> deactivateAfterQuest;
};

// One timeline cutscene of a story. Skipping does not fast-forward, so what the story needs hangs on the finish. Its
// template is made when the cutscene first plays, since most wait for days of the story and some never come.
struct QuestTimelineContainer {
    static void Describe(Type<QuestTimelineContainer>& type);

    TemplateOnDemand timelinePrefab;
    ObjectsToActivateDeactivate objectsDuringTimeline;
    Event<> OnTimelineStarts;
    Event<> OnTimelineFinished;
};

}  // namespace pundo
