/*
 * Binds the action pointers of PlayerActions to the actions of an asset by name. Two tables pair a
 * name with the member it fills; LookUpActions walks both, SetActiveAllControls only the first.
 * The lookup must come first, since the members start as null and the switch follows them without
 * a check. Which table an action belongs in depends on whether that switch should reach it.
 */
#include "game/framework/input/PlayerActions.h"

#include "engine/core/Log.h"
#include "engine/input/InputActionSet.h"

namespace pundo {
namespace {

// One row of the tables. The pointer to member names a field, not an object, so the same constant
// row works for whichever PlayerActions it is applied to with this->*.
struct NamedAction {
    std::string_view name;
    InputAction* PlayerActions::*member;
};

// The actions that SetActiveAllControls switches. The lookup fills a member only through its row:
// without one it would stay null. The names go to FindAction as they stand, spaces included, so
// "Map Screen" and "NextDialogue" have to be spelled as in the asset.
constexpr NamedAction kPlayActions[] = {
    {"Movement", &PlayerActions::movementInputAction},
    {"Mouse Look", &PlayerActions::mouseLookInputAction},
    {"Controller Look", &PlayerActions::controllerLookInputAction},
    {"Sprint", &PlayerActions::sprintInputAction},
    {"Dash", &PlayerActions::dashInputAction},
    {"Slow", &PlayerActions::slowInputAction},
    {"Jump", &PlayerActions::jumpInputAction},
    {"Crouch", &PlayerActions::crouchInputAction},
    {"Lean Left", &PlayerActions::leanLeftInputAction},
    {"Lean Right", &PlayerActions::leanRightInputAction},
    {"Interact", &PlayerActions::interactInputAction},
    {"Drop", &PlayerActions::dropInputAction},
    {"Fire", &PlayerActions::fireInputAction},
    {"Fire Alternative", &PlayerActions::fireAlternativeInputAction},
    {"Reload", &PlayerActions::reloadInputAction},
    {"Zoom", &PlayerActions::zoomInputAction},
    {"Holster", &PlayerActions::holsterInputAction},
    {"Menu", &PlayerActions::menuInputAction},
    {"Pickup", &PlayerActions::pickupAction},
    {"Place", &PlayerActions::placeAction},
    {"Rotate Pickup", &PlayerActions::rotatePickupAction},
    {"Rotate Positive", &PlayerActions::rotatePositiveAction},
    {"Rotate Negative", &PlayerActions::rotateNegativeAction},
    {"Build Mode", &PlayerActions::buildModeAction},
    {"Item Change", &PlayerActions::itemChangeAction},
    {"Item Change Right", &PlayerActions::itemChangeRightAction},
    {"Item Change Left", &PlayerActions::itemChangeLeftAction},
    {"Tablet", &PlayerActions::tabletAction},
    {"Back", &PlayerActions::backAction},
    {"Submit", &PlayerActions::submitAction},
    {"Cancel", &PlayerActions::cancelAction},
    {"Investigate Rotation", &PlayerActions::investigateRotationAction},
    {"Investigate Zoom", &PlayerActions::investigateZoomAction},
    {"Achievement", &PlayerActions::achievementAction},
    {"Tutorial Collection", &PlayerActions::tutorialCollectionAction},
    {"Quest Journal", &PlayerActions::questJournalAction},
    {"Inventory", &PlayerActions::inventoryAction},
    {"Tool Wheel", &PlayerActions::toolWheelAction},
    {"F1", &PlayerActions::f1Action},
    {"Map Screen", &PlayerActions::mapAction},
    {"Toggle Snap Grid", &PlayerActions::snapGridAction},
    {"Main Interact Held Pickable", &PlayerActions::mainInteractPickableAction},
    {"Secondary Interact Held Pickable", &PlayerActions::secondaryInteractPickableAction},
    {"NextDialogue", &PlayerActions::nextDialogueAction},
    {"CloseMenu", &PlayerActions::closeMenuAction},
    {"Item 1 Select", &PlayerActions::item1Select},
    {"Item 2 Select", &PlayerActions::item2Select},
    {"Item 3 Select", &PlayerActions::item3Select},
    {"Item 4 Select", &PlayerActions::item4Select},
    {"Item 5 Select", &PlayerActions::item5Select},
    {"Item 6 Select", &PlayerActions::item6Select},
    {"Item 7 Select", &PlayerActions::item7Select},
    {"Item 8 Select", &PlayerActions::item8Select},
    {"Item 9 Select", &PlayerActions::item9Select},
};

// Looked up like the rows above but left alone by SetActiveAllControls, so switching play off does
// not switch these off.
constexpr NamedAction kScreenActions[] = {
    {"NextTab", &PlayerActions::nextTabAction},
    {"PrevTab", &PlayerActions::prevTabAction},
    {"AdditionalUiConfirm", &PlayerActions::additionalUiConfirmAction},
    {"NavigateLeft", &PlayerActions::navigateLeftAction},
    {"NavigateRight", &PlayerActions::navigateRightAction},
    {"FoldingUp", &PlayerActions::foldingUpAction},
    {"FoldingLeft", &PlayerActions::foldingLeftAction},
    {"FoldingDown", &PlayerActions::foldingDownAction},
    {"FoldingRight", &PlayerActions::foldingRightAction},
    {"Dialogue1Select", &PlayerActions::dialogue1Action},
    {"Dialogue2Select", &PlayerActions::dialogue2Action},
    {"Dialogue3Select", &PlayerActions::dialogue3Action},
    {"Dialogue4Select", &PlayerActions::dialogue4Action},
    {"Skip Timeline", &PlayerActions::skipTimelineAction},
};

}  // namespace

// Goes through the rows one by one. Those whose action was missing all lead to the same
// missingAction, which is then merely switched several times.
void PlayerActions::SetActiveAllControls(bool value) {
    for (const NamedAction& action : kPlayActions) (this->*action.member)->SetEnabled(value);
}

void PlayerActions::LookUpActions(InputActionSet& actions) {
    // Writes through the member pointer: the row "Jump" stores what FindAction("Jump") returns in
    // jumpInputAction.
    const auto lookUp = [&](const NamedAction& wanted) {
        InputAction* action = actions.FindAction(wanted.name);
        if (!action) Log::Error("{}: no action '{}'", actions.Path(), wanted.name);
        // The shared fallback lets readers call Pressed() or Axis() without a null check, and one
        // missing name does not stop the rest of the lookup.
        this->*wanted.member = action ? action : &missingAction;
    };
    for (const NamedAction& action : kPlayActions) lookUp(action);
    for (const NamedAction& action : kScreenActions) lookUp(action);
}

}  // namespace pundo
