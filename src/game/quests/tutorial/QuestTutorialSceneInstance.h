#pragma once

#include "game/quests/Tutorials.h"
#include "game/quests/story/BaseStorySceneInstance.h"

namespace pundo {

class BuildItem;
class PickablesScript;

// The first day, "Story0": one hook for each step that the player completes by doing something. Steps 2 and 20 are
// talks. Other code reaches the hooks through Tutorials, which holds their gates.
class QuestTutorialSceneInstance : public BaseStorySceneInstance {
public:
    static void Describe(Type<QuestTutorialSceneInstance>& type);

    void InitializeStory(const std::string& questID) override;
    void InitializeTutorial();
    void SetIsInTutorial(bool isInTutorial);
    // Makes up for the skipped steps, once they have all been marked as claimed.
    void SkipTutorial();
    void ReinitializeTutorial();

    void TriggerEnterQ1();
    void PickupChairQ3();
    void PlaceChairQ4();
    void PickupGasQ5() { StartAndAutoCompleteQuest(TutorialStep::FirstDay5); }
    void RefillGasQ6();
    void InteractPcQ7();
    void BuyItemQ7();
    void TriggerEnterQ8();
    void RestockQ9();
    void InteractPundoMenuQ10() { StartAndAutoCompleteQuest(TutorialStep::FirstDay10); }
    void SetPriceQ11() { StartAndAutoCompleteQuest(TutorialStep::FirstDay11); }
    void OpenStoreQ12();
    void CustomerOrderQ13();
    void BikinPundoQ14();
    void KasiPundoQ15() { StartAndAutoCompleteQuest(TutorialStep::FirstDay15); }
    void CustomerPayQ16();
    void InteractEnterCashierQ17();
    void TakeMoneyQ18() { StartAndAutoCompleteQuest(TutorialStep::FirstDay18); }
    void CompletePaymentQ19() { StartAndAutoCompleteQuest(TutorialStep::FirstDay19); }
    // Starts the clock, and faster than on other days.
    void DoneQ20();
    void ReachEndofDayQ21() { StartAndAutoCompleteQuest(TutorialStep::FirstDay21); }
    void InteractReportTableQ22() { StartAndAutoCompleteQuest(TutorialStep::FirstDay22); }

private:
    Routine ShowWalkInstruction();
    Routine MoveChairIntoPlace();
    void PayStockMoneyOnce(bool overThePc = false);
    void NameTheMoney(float money, bool overScreens);
    Routine NameTheMoneyOverThePc(float money);
    void FillStationOnce();

    Ref<PickablesScript> chairPickable;
    Ref<SceneObject> chairPlace;  // where the first stool goes, and is moved to wherever it was put down
    Ref<PickablesScript> gasPickable;
    Ref<BuildItem> stockToBuyQ7;  // the player is given its price

    // The first day is never saved part-way, so these need not be either.
    bool hasPaidStockMoney = false;
    bool hasFilledStation = false;
};

}  // namespace pundo
