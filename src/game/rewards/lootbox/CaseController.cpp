/*
 * Draws a reward from a case and hands its index to the strip that plays the opening. Setting up
 * comes first: Prepare gives the strip its case and has the case flatten its groups into ItemList,
 * and the strip is then filled from that list. An opening draws a group by weight and a reward
 * within it, keeps the index and a copy of the reward, refills the strip and starts it.
 */
#include "game/rewards/lootbox/CaseController.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/data/Type.h"
#include "engine/ui/widgets/Button.h"
#include "game/rewards/lootbox/CaseConfig.h"
#include "game/rewards/lootbox/CaseOpeningVisualController.h"

namespace pundo {

void CaseController::Describe(Type<CaseController>& type) {
    using Self = CaseController;
    type.Field("showLogs", &Self::showLogs);
    type.Field("caseConfig", &Self::caseConfig);
    type.Field("caseOpeningVisualController", &Self::caseOpeningVisualController);
    type.Operation("SetUpCase", &Self::SetUpCase);
    type.Operation("OpenCase", [](Self& controller) { controller.OpenCase(false); });
}

void CaseController::Initialize() {
    if (!caseOpeningVisualController) caseOpeningVisualController = Get<CaseOpeningVisualController>();
}

// False without a case or a strip. The list is built even when there is no strip, since PickItem's
// index is looked up in it.
bool CaseController::Prepare() {
    if (!caseConfig) {
        Log::Warning("You need to assign a case config to start.");
        return false;
    }
    Initialize();
    if (caseOpeningVisualController) caseOpeningVisualController->Init(caseConfig, this);
    caseConfig->BuildItemList();
    return static_cast<bool>(caseOpeningVisualController);
}

void CaseController::SetUpCase() {
    if (Prepare()) caseOpeningVisualController->PopulateTheCaseWithNewItems();
}

void CaseController::SetUpCaseStatic() {
    if (Prepare()) caseOpeningVisualController->PlaceFillerItemsStatic();
}

void CaseController::Populate() {
    if (caseOpeningVisualController) caseOpeningVisualController->PopulateTheCaseWithNewItems();
}

int CaseController::PickItem() {
    if (!caseConfig) return -1;
    const int group = caseConfig->SelectRandomGroupWithProbabilities();
    if (group < 0) return -1;
    // ItemList holds the groups one after another, so the sizes of the groups before the winner
    // give its first index. With groups of 3 and 2 rewards, a win for group 1 gives first = 3 and
    // an index of 3 or 4.
    int first = 0;
    for (int i = 0; i < group; ++i) first += static_cast<int>(caseConfig->probabilityGroups[i].items.size());
    const auto& items = caseConfig->probabilityGroups[group].items;
    if (items.empty()) return -1;
    const int index = first + Random::Int(0, static_cast<int>(items.size()));
    if (showLogs) {
        const RewardData& record = caseConfig->ItemList.at(index);
        Log::Warning("{} chosen with group probability of {}%", record.nameFinal(),
                     record.ProbabilityInheritedFromGroup);
    }
    return index;
}

void CaseController::OpenCase(bool skipRefilling) {
    selectedItemIndex = PickItem();
    // Without a winner the index stays -1, while selectedItem keeps whatever it held before.
    if (selectedItemIndex < 0) return;
    selectedItem = caseConfig->ItemList.at(selectedItemIndex);
    // Refilling reshuffles the strip, so it has to come before the strip is told where to stop.
    if (!skipRefilling) Populate();
    if (caseOpeningVisualController) caseOpeningVisualController->PlayCaseOpening(selectedItemIndex);
}

void GenericCaseController::Describe(Type<GenericCaseController>& type) {
    using Self = GenericCaseController;
    type.Base<CaseController>();
    type.Field("openButton", &Self::openButton);
    type.Operation("OnAnimationStarted", &Self::OnAnimationStarted);
    type.Operation("OnAnimationCompleted", &Self::OnAnimationCompleted);
    type.Operation("IsOpenButtonInteractable", &Self::IsOpenButtonInteractable);
}

void GenericCaseController::OnEnable() {
    SetUpCase();
    EvaluateCaseAvailability();
}

void GenericCaseController::IsOpenButtonInteractable(bool on) {
    if (openButton) openButton->SetInteractable(on);
}

}  // namespace pundo
