#include "game/kitchen/menu/InteractOpenMenuPundo.h"

#include "engine/data/Type.h"
#include "game/ui/GameUIScreensManager.h"

namespace pundo {

void InteractOpenMenuPundo::Describe(Type<InteractOpenMenuPundo>& type) {
    type.Base<TriggerEventBaseClass>();
}

void InteractOpenMenuPundo::Execute() {
    TriggerEventBaseClass::Execute();
    // TODO(quests): in the tutorial, between the claims of "Story0-9" and "Story0-10", the tutorial scene's
    // InteractPundoMenuQ10()
    GameUIScreensManager::Instance()->OpenMenuPundoScreen();
}

}  // namespace pundo
