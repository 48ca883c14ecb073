/*
 * Turns an interaction with the wardrobe into opening its screen, which the UI screens manager
 * looks after.
 */
#include "game/customisation/wardrobe/InteractionWardrobe.h"

#include "engine/data/Type.h"
#include "game/ui/GameUIScreensManager.h"

namespace pundo {

void InteractionWardrobe::Describe(Type<InteractionWardrobe>& type) {
    type.Base<TriggerEventBaseClass>();
}

void InteractionWardrobe::Execute() {
    GameUIScreensManager::Instance()->OpenWardrobeScreen();
}

}  // namespace pundo
