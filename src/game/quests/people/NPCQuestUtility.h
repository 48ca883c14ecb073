#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace pundo {

class NPCQuestCanvasScript;
class NPCQuestMapIconScript;
class NPCRigSystem;
class OnTriggerGiveItem;
class OnTriggerPayMoney;

// Leads to a quest character's interactions and signs, and switches them. Any of them may be missing.
class NPCQuestUtility : public Component {
public:
    static void Describe(Type<NPCQuestUtility>& type);

    void SetInteractionTrigger(bool active);
    void SetActiveGiveItemInteraction(bool active);
    void SetActivePayMoneyInteraction(bool active);
    void SetEmptyInventorySlotRequired(int slots);

    void SetQuestCanvas(bool active);
    void SetMapIcon(bool active) { active ? SetMapIconAvailable() : SetMapIconInactive(); }
    void SetMapIconAvailable();
    void SetMapIconInProgress(const std::string& questID);
    void SetMapIconFinished(const std::string& questID);
    void SetMapIconInactive();

    // The canvas and the map icon together.
    void ShowAvailable();
    void ShowInProgress(const std::string& questID);

    Ref<SceneObject> interactionTrigger;
    Ref<NPCQuestCanvasScript> canvas;
    Ref<SceneObject> cameraLookTarget;
    Ref<OnTriggerGiveItem> giveItemInteraction;
    Ref<OnTriggerPayMoney> payMoneyInteraction;
    Ref<NPCQuestMapIconScript> mapIcon;
    Ref<NPCRigSystem> npcLookRigScript;
};

}  // namespace pundo
