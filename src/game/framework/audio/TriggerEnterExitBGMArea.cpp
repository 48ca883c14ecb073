/*
 * Passes its configured area to the game manager on entering and leaving; it keeps no state, so a
 * repeated call is simply passed on again.
 */
#include "game/framework/audio/TriggerEnterExitBGMArea.h"

#include "engine/data/Type.h"

namespace pundo {

void TriggerEnterExitBGMArea::Describe(Type<TriggerEnterExitBGMArea>& type) {
    type.Field("areaEnum", &TriggerEnterExitBGMArea::areaEnum);
    type.Operation("EnterArea", &TriggerEnterExitBGMArea::EnterArea);
    type.Operation("ExitArea", &TriggerEnterExitBGMArea::ExitArea);
}

void TriggerEnterExitBGMArea::EnterArea() {
    GameManager::Instance()->EnterBGMArea(areaEnum);
}

void TriggerEnterExitBGMArea::ExitArea() {
    GameManager::Instance()->ExitBGMArea(areaEnum);
}

}  // namespace pundo
