#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace pundo {

class BaseStorySceneInstance;
class NPCQuestUtility;
struct QuestNPC;

// A character who offers the steps of one chain in turn and takes them back when they are done. With a story id it
// is also what initialises that story's script.
class NPCQuestScript : public Component {
public:
    static void Describe(Type<NPCQuestScript>& type);

    void InteractQuestNPC();
    // For the success events of the character's hand-over interactions.
    void ProgressQuestGiveItem();
    void ProgressQuestPayMoney();

    // These catch up with steps that were completed elsewhere.
    void RefreshCurrQuest();
    void RefreshCurrOngoingQuestGiveItem();
    void RefreshCurrOngoingQuestPayMoney();
    // Sets the canvas and the map icon by the chain's current step.
    void ShowCurrQuest();

    bool IsQuestStarted() const;
    std::string GetCurrQuestID() const;  // empty once the chain is done

    std::string storyID;
    std::string startingQuestID;
    Event<> onFinishQuest;  // the chain was done already when the scene began

private:
    void OnFirstFrame() override;
    void Initialize();
    Ref<BaseStorySceneInstance> Story() const;
    void OfferStep(const QuestNPC& step);
    void ClaimStep(const QuestNPC& step);
    void TakeHandOver();
    // True while the step still waits for it.
    bool RefreshHandOver();
    void Retire();
    void QuestCompleteListener(const std::string& id);

    Ref<NPCQuestUtility> questUtility;
    const QuestNPC* currentQuest = nullptr;
};

}  // namespace pundo
