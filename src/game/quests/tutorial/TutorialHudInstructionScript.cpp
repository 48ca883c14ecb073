/*
 * Finds the overlay through the quests HUD and switches its cards by ID. The static calls do the
 * finding, so callers need no reference to the overlay, and the member calls do the switching.
 */
#include "game/quests/tutorial/TutorialHudInstructionScript.h"

#include "game/quests/QuestsHud.h"

namespace pundo {

namespace {

// Null when the HUD, its overlay object or the script on it is absent; Show and Hide then do
// nothing.
Ref<TutorialHudInstructionScript> SceneOverlay() {
    const auto hud = QuestsHud::OfHud();
    if (!hud || !hud->tutorialHudInstruction) return nullptr;
    return hud->tutorialHudInstruction->Get<TutorialHudInstructionScript>();
}

}  // namespace

void TutorialHudInstructionContainer::Describe(Type<TutorialHudInstructionContainer>& type) {
    using Self = TutorialHudInstructionContainer;
    type.Field("id", &Self::id);
    type.Field("blocker", &Self::blocker).Required();
}

void TutorialHudInstructionScript::Describe(Type<TutorialHudInstructionScript>& type) {
    using Self = TutorialHudInstructionScript;
    type.Field("instructionsList", &Self::instructionsList);
    type.Operation("ActivateBlocker", &Self::ActivateBlocker);
    type.Operation("DeactivateBlocker", &Self::DeactivateBlocker);
}

void TutorialHudInstructionScript::Show(TutorialHudInstructionIDEnum id) {
    if (const auto overlay = SceneOverlay()) overlay->ActivateBlocker(id);
}

void TutorialHudInstructionScript::Hide() {
    if (const auto overlay = SceneOverlay()) overlay->DeactivateBlocker();
}

void TutorialHudInstructionScript::ActivateBlocker(TutorialHudInstructionIDEnum id) {
    SetActive(true);
    // Every card is set, not just the wanted one, so going from Ch0Walk to Ch0Build also puts the
    // walk card away without a Hide between them.
    for (const TutorialHudInstructionContainer& card : instructionsList) card.blocker->SetActive(card.id == id);
}

void TutorialHudInstructionScript::DeactivateBlocker() {
    SetActive(false);
    for (const TutorialHudInstructionContainer& card : instructionsList) card.blocker->SetActive(false);
}

}  // namespace pundo
