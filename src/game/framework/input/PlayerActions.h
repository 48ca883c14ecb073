/*
 * Holds a pointer for each action that the game reads, so that callers write
 * jumpInputAction->Pressed() and need not search by name each time. InputManager derives from it
 * and runs LookUpActions, then SetActiveAllControls, as it wakes. Until then the pointers are
 * null; afterwards each leads to an action of the asset or to missingAction.
 */
#pragma once

#include "engine/input/InputAction.h"

namespace pundo {

// A forward declaration is enough for the reference below, whereas InputAction is needed whole
// because missingAction is held by value.
class InputActionSet;

// The actions that the game reads, looked up once. None is null afterwards: one that the asset lacks is logged and
// stays idle.
class PlayerActions {
public:
    // Switches the actions of play; the others follow only their maps.
    void SetActiveAllControls(bool value);

    // The fields from here to item9Select have their rows in kPlayActions; a new one needs a row
    // there to be filled.
    InputAction* movementInputAction = nullptr;
    InputAction* mouseLookInputAction = nullptr;
    // Kept apart from the mouse's action, since LookIsGamepad asks the stick alone.
    InputAction* controllerLookInputAction = nullptr;
    InputAction* sprintInputAction = nullptr;
    InputAction* dashInputAction = nullptr;
    InputAction* slowInputAction = nullptr;
    InputAction* jumpInputAction = nullptr;
    InputAction* crouchInputAction = nullptr;
    InputAction* leanLeftInputAction = nullptr;
    InputAction* leanRightInputAction = nullptr;
    InputAction* interactInputAction = nullptr;
    InputAction* dropInputAction = nullptr;
    InputAction* fireInputAction = nullptr;
    InputAction* fireAlternativeInputAction = nullptr;
    InputAction* reloadInputAction = nullptr;
    InputAction* zoomInputAction = nullptr;
    InputAction* holsterInputAction = nullptr;
    InputAction* menuInputAction = nullptr;
    InputAction* pickupAction = nullptr;
    InputAction* placeAction = nullptr;
    InputAction* rotatePickupAction = nullptr;
    InputAction* rotatePositiveAction = nullptr;
    InputAction* rotateNegativeAction = nullptr;
    InputAction* buildModeAction = nullptr;
    // GetItemChangeInput reads this axis only when neither of the two actions below is pressed.
    InputAction* itemChangeAction = nullptr;
    InputAction* itemChangeRightAction = nullptr;
    InputAction* itemChangeLeftAction = nullptr;
    InputAction* tabletAction = nullptr;
    InputAction* backAction = nullptr;
    InputAction* submitAction = nullptr;
    InputAction* cancelAction = nullptr;
    InputAction* investigateRotationAction = nullptr;
    InputAction* investigateZoomAction = nullptr;
    InputAction* achievementAction = nullptr;
    InputAction* tutorialCollectionAction = nullptr;
    InputAction* questJournalAction = nullptr;
    InputAction* inventoryAction = nullptr;
    InputAction* toolWheelAction = nullptr;
    InputAction* f1Action = nullptr;
    InputAction* mapAction = nullptr;
    InputAction* snapGridAction = nullptr;
    InputAction* mainInteractPickableAction = nullptr;
    InputAction* secondaryInteractPickableAction = nullptr;
    InputAction* nextDialogueAction = nullptr;
    InputAction* closeMenuAction = nullptr;
    // GetSelectItemInput turns item1Select to item5Select into the numbers 1 to 5.
    InputAction* item1Select = nullptr;
    InputAction* item2Select = nullptr;
    InputAction* item3Select = nullptr;
    InputAction* item4Select = nullptr;
    InputAction* item5Select = nullptr;
    InputAction* item6Select = nullptr;
    InputAction* item7Select = nullptr;
    InputAction* item8Select = nullptr;
    InputAction* item9Select = nullptr;

    // Read by screens only.
    InputAction* nextTabAction = nullptr;
    InputAction* prevTabAction = nullptr;
    InputAction* additionalUiConfirmAction = nullptr;
    InputAction* navigateLeftAction = nullptr;
    InputAction* navigateRightAction = nullptr;
    InputAction* foldingUpAction = nullptr;
    InputAction* foldingLeftAction = nullptr;
    InputAction* foldingDownAction = nullptr;
    InputAction* foldingRightAction = nullptr;
    InputAction* dialogue1Action = nullptr;
    InputAction* dialogue2Action = nullptr;
    InputAction* dialogue3Action = nullptr;
    InputAction* dialogue4Action = nullptr;
    InputAction* skipTimelineAction = nullptr;

protected:
    // Overwrites the pointers on each call. Only raw pointers are kept, so the action set has to
    // live as long as they are read.
    void LookUpActions(InputActionSet& actions);

private:
    // Shared by all the names that the asset lacks. The pointers lead into this very object, so a
    // copied PlayerActions would still point at the missingAction of the first.
    InputAction missingAction;
};

}  // namespace pundo
