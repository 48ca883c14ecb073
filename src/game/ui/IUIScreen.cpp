/*
 * Closes through the scene's screen manager, and does nothing where none exists.
 */
#include "game/ui/IUIScreen.h"

#include "game/ui/GameUIScreensManager.h"

namespace pundo {

void IUIScreen::CloseUI() {
    if (const auto screens = GameUIScreensManager::Existing()) screens->CloseCurrOpenedScreen();
}

}  // namespace pundo
