/*
 * Runs the base trigger's own action first, then reports the use of the board to the tutorials and
 * opens the price list screen.
 */
#include "game/kitchen/menu/InteractOpenMenuPundo.h"

#include "engine/data/Type.h"
#include "game/quests/Tutorials.h"
#include "game/ui/GameUIScreensManager.h"

namespace pundo {

void InteractOpenMenuPundo::Describe(Type<InteractOpenMenuPundo>& type) {
    type.Base<TriggerEventBaseClass>();
}

void InteractOpenMenuPundo::Execute() {
    TriggerEventBaseClass::Execute();
    Tutorials::Report(Deed::MenuBoardUsed);
    GameUIScreensManager::Instance()->OpenMenuPundoScreen();
}

}  // namespace pundo
