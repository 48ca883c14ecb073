#pragma once

#include "engine/scene/Component.h"
#include "game/rewards/RewardData.h"

namespace pundo {

class Button;
class CaseConfig;
class CaseOpeningVisualController;

// Opens a loot box: picks a reward by its group's weight and has the strip show it.
class CaseController : public Component {
public:
    static void Describe(Type<CaseController>& type);

    // Takes the strip beside it when none is set.
    void Initialize();
    // Readies the strip for an opening.
    void SetUpCase();
    // Shows only the case's fillers, as a preview.
    void SetUpCaseStatic();
    void Populate();

    // An index into the case's ItemList, or -1 when no group wins.
    virtual int PickItem();
    virtual void OpenCase(bool skipRefilling);

    const RewardData& SelectedItem() const { return selectedItem; }
    int SelectedItemIndex() const { return selectedItemIndex; }

    bool showLogs = false;
    Ref<CaseConfig> caseConfig;
    Ref<CaseOpeningVisualController> caseOpeningVisualController;

protected:
    void OnCreate() override { Initialize(); }
    bool Prepare();

    RewardData selectedItem;
    int selectedItemIndex = -1;  // index of the reward drawn, -1 before any
};

// A case controller with a button that opens the case, unusable while the strip moves.
class GenericCaseController : public CaseController {
public:
    static void Describe(Type<GenericCaseController>& type);

    void OnAnimationStarted() { IsOpenButtonInteractable(false); }
    void OnAnimationCompleted() { IsOpenButtonInteractable(true); }
    void IsOpenButtonInteractable(bool on);
    void EvaluateCaseAvailability() { IsOpenButtonInteractable(true); }

private:
    void OnEnable() override;

    Ref<Button> openButton;
};

}  // namespace pundo
