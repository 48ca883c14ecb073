#pragma once

#include "engine/scene/Component.h"

namespace pundo {

// The pause panel's buttons that name the game's features, beside its PausePanel: leaving for the main menu, saving,
// the store, unsticking the player and skipping the tutorial or every quest.
//
//     onClick: ~Pause Panel PauseActions.MainMenu
class PauseActions : public Component {
public:
    static void Describe(Type<PauseActions>& type);

    // Asks first during a shift.
    void MainMenu();
    // Saves, to the cloud too, and leaves for the main menu.
    void GoToMainMenu();
    void ManualSaveBtn();
    // At its first tab; a pad has no button of its own to spare for the store, as the keys have.
    void OpenExclusiveStore();
    // Names the safe point it would go to and goes there only when told to, leaving the pause behind.
    void UnstuckPlayer();
    // Only on the first day: asks, then skips the tutorial and begins the day anew.
    void OnClickSecretBtnSkipTutorial();
    void OnClickOKSkipTutorial();
    // Claims every quest and leaves for the main menu.
    void OnClickOKSkipAllQuests();

private:
    void LeaveForMainMenu();
};

}  // namespace pundo
