#pragma once

#include "game/quests/Tutorials.h"
#include "game/quests/story/BaseStorySceneInstance.h"

namespace pundo {

class BuildItem;

// A chain that teaches something sold beside the soup. Its third step needs two purchases, a container and something
// to fill it with, which may come in different orders and on different days.
class SideProductTutorial : public BaseStorySceneInstance {
public:
    static void Describe(Type<SideProductTutorial>& type);

    // Notes what a stock order held. True once both have been bought.
    bool NotePurchases(bool boughtContainer, bool boughtFilling);
    bool IsQ3Req1Satisfied() const;
    bool IsQ3Req2Satisfied() const;

    Ref<BuildItem> tutorialOrder;  // what customers ask for while the chain waits for one

protected:
    // The marks that the two purchases leave in the saved game.
    SideProductTutorial(std::string containerKey, std::string fillingKey)
        : Q3_REQ_1_STATUS_ID(std::move(containerKey)), Q3_REQ_2_STATUS_ID(std::move(fillingKey)) {}

private:
    const std::string Q3_REQ_1_STATUS_ID;
    const std::string Q3_REQ_2_STATUS_ID;
};

// Selling drinks.
class QuestTutorialFeatureMinuman : public SideProductTutorial {
public:
    static void Describe(Type<QuestTutorialFeatureMinuman>& type);
    QuestTutorialFeatureMinuman()
        : SideProductTutorial("quest-minuman-3-req-1-status", "quest-minuman-3-req-2-status") {}

    void OpenPcProgressMinumanQ1() { StartAndAutoCompleteQuest(TutorialStep::Drinks1); }
    void UnlockFeatureProgressMinumanQ2() { StartAndAutoCompleteQuest(TutorialStep::Drinks2); }
    void PurchaseItemProgressMinumanQ3() { StartAndAutoCompleteQuest(TutorialStep::Drinks3); }
    void DropOffTriggerMinumanQ4() { StartAndAutoCompleteQuest(TutorialStep::Drinks4); }
    void PlaceFridgeProgressMinumanQ5() { StartAndAutoCompleteQuest(TutorialStep::Drinks5); }
    void RefilFridgeProgressMinumanQ6() { StartAndAutoCompleteQuest(TutorialStep::Drinks6); }
    void WaitCustomerOrderPrgoressMinumanQ7() { StartAndAutoCompleteQuest(TutorialStep::Drinks7); }
    void ServeCustomerProgressMinumanQ8() { StartAndAutoCompleteQuest(TutorialStep::Drinks8); }
};

// Selling crackers.
class QuestTutorialFeatureKerupuk : public SideProductTutorial {
public:
    static void Describe(Type<QuestTutorialFeatureKerupuk>& type);
    QuestTutorialFeatureKerupuk()
        : SideProductTutorial("quest-kerupuk-3-req-1-status", "quest-kerupuk-3-req-2-status") {}

    void OpenPcProgressKerupukQ1() { StartAndAutoCompleteQuest(TutorialStep::Crackers1); }
    void UnlockFeatureProgressKerupukQ2() { StartAndAutoCompleteQuest(TutorialStep::Crackers2); }
    void PurchaseItemProgressKerupukQ3() { StartAndAutoCompleteQuest(TutorialStep::Crackers3); }
    void DropOffTriggerKerupukQ4() { StartAndAutoCompleteQuest(TutorialStep::Crackers4); }
    void PlaceKalengProgressKerupukQ5() { StartAndAutoCompleteQuest(TutorialStep::Crackers5); }
    void RefilKalengProgressKerupukQ6() { StartAndAutoCompleteQuest(TutorialStep::Crackers6); }
};

}  // namespace pundo
