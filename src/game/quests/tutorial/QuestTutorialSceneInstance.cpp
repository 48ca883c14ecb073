/*
 * Runs the first day as a chain of step hooks: most claim their step, and some then change the
 * scene, open a pop-up or swap the card of controls. InitializeStory tells from the claim on the
 * last step whether the tutorial is still on, and InitializeTutorial sets out its first objects.
 * The stock money and the filling of the station can be reached both by playing and by skipping,
 * so each has a flag that lets it happen once. Work that must wait for a placed chair, a screen or
 * the end of a frame runs in routines.
 */
#include "game/quests/tutorial/QuestTutorialSceneInstance.h"

#include "game/business_day/clock/DayNightManager.h"
#include "game/customers/dining/RestoSeat.h"
#include "game/customers/spawning/CustomerSpawner.h"
#include "game/framework/GameManager.h"
#include "game/framework/localisation/TextFormat.h"
#include "game/items/definitions/BuildItem.h"
#include "game/items/world/PickablesScript.h"
#include "game/items/world/PlacedObjectStorage.h"
#include "game/kitchen/orders/PundoSystem.h"
#include "game/kitchen/station/PundoAssemblingSystem.h"
#include "game/quests/core/QuestManager.h"
#include "game/quests/tutorial/TutorialHudInstructionScript.h"
#include "game/ui/GameUIScreensManager.h"
#include "game/ui/ScreenHolds.h"
#include "game/ui/notices/Notices.h"
#include "game/ui/tips/OneTimePopUpManagers.h"

namespace pundo {

namespace {

constexpr float kFirstDayLength = 0.3f;  // of an ordinary day's
constexpr std::string_view kPcScreen = "pcOpScreen";
// Escape is held from the first use of the PC until the stock is bought.
constexpr const char* kPcStepSource = "first day at the pc";

void Explain(OneTimePopUpTypeEnum topic) {
    OneTimePopUpManagers::Instance()->TryShowPopUp(topic);
}

void Reveal(Ref<PickablesScript> item) {
    if (item) item->SetActive(true);
}

}  // namespace

void QuestTutorialSceneInstance::Describe(Type<QuestTutorialSceneInstance>& type) {
    using Self = QuestTutorialSceneInstance;
    type.Base<BaseStorySceneInstance>();
    // None of these fields is marked as required, which is why the code below tests each one for
    // null before using it.
    type.Field("chairPickable", &Self::chairPickable);
    type.Field("chairPlace", &Self::chairPlace);
    type.Field("gasPickable", &Self::gasPickable);
    type.Field("stockToBuyQ7", &Self::stockToBuyQ7);
    type.Operation("InitializeTutorial", &Self::InitializeTutorial);
    type.Operation("SetIsInTutorial", &Self::SetIsInTutorial);
    type.Operation("TriggerEnterQ1", &Self::TriggerEnterQ1);
    type.Operation("TriggerEnterQ8", &Self::TriggerEnterQ8);
    type.Operation("DoneQ20", &Self::DoneQ20);
}

void QuestTutorialSceneInstance::InitializeStory(const std::string& questID) {
    if (isInitialized) return;
    // Step 22 is the chain's last, so its claim alone tells that the first day is over.
    const bool isOver = Tutorials::Claimed(TutorialStep::FirstDay22);
    SetIsInTutorial(!isOver);
    ActivateObjectsAfterChapterComplete(isOver);
    BaseStorySceneInstance::InitializeStory(questID);
}

void QuestTutorialSceneInstance::InitializeTutorial() {
    Reveal(chairPickable);
    // Both items move under the parent of placed objects, but only the chair is revealed at this
    // point; the cylinder waits for PlaceChairQ4.
    for (const auto& item : {chairPickable, gasPickable}) {
        if (item) item->Object()->SetParent(PlacedObjectStorage::ObjectParent());
    }
    StartRoutine(ShowWalkInstruction());
    const auto quests = QuestManager::Instance();
    quests->MarkQuestChain(*quests->GetQuestNPCHolder("Story0"));
}

// The screen manager clears the overlay when the scene starts.
Routine QuestTutorialSceneInstance::ShowWalkInstruction() {
    // The two waits let that clearing go first; a card shown straight away would be wiped by it.
    co_await EndOfFrame();
    co_await EndOfFrame();
    TutorialHudInstructionScript::Show(TutorialHudInstructionIDEnum::Ch0Walk);
}

void QuestTutorialSceneInstance::SetIsInTutorial(bool isInTutorial) {
    QuestManager::Instance()->isInTutorial = isInTutorial;
}

void QuestTutorialSceneInstance::SkipTutorial() {
    const auto clock = DayNightManager::Instance();
    // Step 21 is reaching the end of the day, so a skip puts the clock there.
    clock->timeOfDay = clock->nightStartsDayEnds;
    PayStockMoneyOnce();
    FillStationOnce();
}

void QuestTutorialSceneInstance::ReinitializeTutorial() {
    // Without this, InitializeStory would return at its first line, and the tutorial flag and the
    // chapter's objects would not be worked out again from the claims.
    isInitialized = false;
    InitializeStory("");
    Reveal(chairPickable);
    Reveal(gasPickable);
    TutorialHudInstructionScript::Hide();
}

// Money that arrives says where it came from: at once, or once the PC that it came with is on the screen, since the
// HUD that the PC hides takes its notices with it.
void QuestTutorialSceneInstance::PayStockMoneyOnce(bool overThePc) {
    // The exchange sets the flag and hands back its old value, so the first call goes on and later
    // ones stop here. A player who has used the PC and then skips the tutorial is therefore not
    // paid twice. With no stock item set there is no price to pay out.
    if (std::exchange(hasPaidStockMoney, true) || !stockToBuyQ7) return;
    const float money = stockToBuyQ7->itemPrice.BuyPrice();
    GameManager::Instance()->AddCurrency(MoneyType::Lp, money);
    if (overThePc) {
        // The money is already credited by now; only the notice waits for the screen.
        StartRoutine(NameTheMoneyOverThePc(money));
    } else {
        NameTheMoney(money, false);
    }
}

void QuestTutorialSceneInstance::NameTheMoney(float money, bool overScreens) {
    Notify("first-day-stock-money",
           {.substituteText = {{"{value}", TextFormat::CurrencyMoney(money)}}, .bypassStopNotify = overScreens});
}

Routine QuestTutorialSceneInstance::NameTheMoneyOverThePc(float money) {
    const auto screens = GameUIScreensManager::Instance();
    co_await Until([screens] { return screens->IsCurrent(kPcScreen); });
    NameTheMoney(money, true);
}

void QuestTutorialSceneInstance::FillStationOnce() {
    if (std::exchange(hasFilledStation, true)) return;
    PundoSystem::Instance()->assemblingSystem->TUTORIAL_RefillStock();
}

void QuestTutorialSceneInstance::TriggerEnterQ1() {
    StartAndAutoCompleteQuest(TutorialStep::FirstDay1);
    TutorialHudInstructionScript::Hide();
}

void QuestTutorialSceneInstance::PickupChairQ3() {
    StartAndAutoCompleteQuest(TutorialStep::FirstDay3);
    TutorialHudInstructionScript::Show(TutorialHudInstructionIDEnum::Ch0Build);
}

void QuestTutorialSceneInstance::PlaceChairQ4() {
    // The step asks for the stool in the ring, at the table, where the first diner is to sit and eat.
    if (chairPickable && chairPlace) StartRoutine(MoveChairIntoPlace());
    Explain(OneTimePopUpTypeEnum::ch0RefillGas);
    // Shown before the step is claimed, so that the next step's marker finds the cylinder itself and rides on it.
    Reveal(gasPickable);
    StartAndAutoCompleteQuest(TutorialStep::FirstDay4);
    TutorialHudInstructionScript::Hide();
}

// Once the hands have set it down.
Routine QuestTutorialSceneInstance::MoveChairIntoPlace() {
    const Ref<PickablesScript> chair = chairPickable;
    // The wait also ends when the chair is gone, since it would otherwise never finish. Frames may
    // have passed by then, so both references are tested again before the move.
    co_await Until([&] { return !chair || chair->IsPlaced(); });
    if (!chair || !chairPlace) co_return;
    chair->Object()->SetPose(chairPlace->Position(), chairPlace->Rotation());
    // The seat looks for its table after the move, so that it searches from the place where the
    // chair stays.
    if (const auto seat = chair->Get<RestoSeat>()) seat->FindTable();
}

void QuestTutorialSceneInstance::RefillGasQ6() {
    StartAndAutoCompleteQuest(TutorialStep::FirstDay6);
    Explain(OneTimePopUpTypeEnum::ch0StockBahan);
}

// Using the PC claims no step. It hands over the money and holds Escape under a source name, and
// BuyItemQ7 must release it under the same name.
void QuestTutorialSceneInstance::InteractPcQ7() {
    PayStockMoneyOnce(true);
    ScreenHolds::HoldEscape(kPcStepSource);
}

void QuestTutorialSceneInstance::BuyItemQ7() {
    StartAndAutoCompleteQuest(TutorialStep::FirstDay7);
    ScreenHolds::ReleaseEscape(kPcStepSource);
}

void QuestTutorialSceneInstance::TriggerEnterQ8() {
    StartAndAutoCompleteQuest(TutorialStep::FirstDay8);
    FillStationOnce();
}

void QuestTutorialSceneInstance::RestockQ9() {
    StartAndAutoCompleteQuest(TutorialStep::FirstDay9);
    Explain(OneTimePopUpTypeEnum::ch0PundoMenu);
}

void QuestTutorialSceneInstance::OpenStoreQ12() {
    StartAndAutoCompleteQuest(TutorialStep::FirstDay12);
    // The next steps are a customer's order, meal and payment, so one is spawned as soon as the
    // store opens.
    CustomerSpawner::Instance()->SpawnCustomerTutorial();
}

void QuestTutorialSceneInstance::CustomerOrderQ13() {
    StartAndAutoCompleteQuest(TutorialStep::FirstDay13);
    Explain(OneTimePopUpTypeEnum::ch0BikinPundo);
}

void QuestTutorialSceneInstance::BikinPundoQ14() {
    StartAndAutoCompleteQuest(TutorialStep::FirstDay14);
    Explain(OneTimePopUpTypeEnum::ch0KasiPundo);
}

void QuestTutorialSceneInstance::CustomerPayQ16() {
    StartAndAutoCompleteQuest(TutorialStep::FirstDay16);
    Explain(OneTimePopUpTypeEnum::ch0Payment);
}

void QuestTutorialSceneInstance::InteractEnterCashierQ17() {
    StartAndAutoCompleteQuest(TutorialStep::FirstDay17);
    // One visit to the cashier claims steps 17 and 18, in that order.
    TakeMoneyQ18();
}

void QuestTutorialSceneInstance::DoneQ20() {
    const auto clock = DayNightManager::Instance();
    // The factor applies to the original timing, not the current one: 100 becomes 30, and a second
    // call gives 30 again rather than 9.
    clock->SetTimingDay(kFirstDayLength * clock->OriginalTimingDay());
}

}  // namespace pundo
