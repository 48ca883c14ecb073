#pragma once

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
    void PickupGasQ5() { StartAndAutoCompleteQuest("Story0-5"); }
    void RefillGasQ6();
    void InteractPcQ7();
    void BuyItemQ7();
    void TriggerEnterQ8();
    void RestockQ9();
    void InteractPundoMenuQ10() { StartAndAutoCompleteQuest("Story0-10"); }
    void SetPriceQ11() { StartAndAutoCompleteQuest("Story0-11"); }
    void OpenStoreQ12();
    void CustomerOrderQ13();
    void BikinPundoQ14();
    void KasiPundoQ15() { StartAndAutoCompleteQuest("Story0-15"); }
    void CustomerPayQ16();
    void InteractEnterCashierQ17();
    void TakeMoneyQ18() { StartAndAutoCompleteQuest("Story0-18"); }
    void CompletePaymentQ19() { StartAndAutoCompleteQuest("Story0-19"); }
    // Starts the clock, and faster than on other days.
    void DoneQ20();
    void ReachEndofDayQ21() { StartAndAutoCompleteQuest("Story0-21"); }
    void InteractReportTableQ22() { StartAndAutoCompleteQuest("Story0-22"); }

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
