/*
 * Log export is set up first, so GameInit::Init and the scene load both run with it in place.
 */
#include "game/app/Launch.h"

#include "engine/scene/Scenes.h"
#include "game/framework/diagnostics/LogExportManager.h"
#include "game/player/controller/Game.h"

namespace pundo {

void LaunchGame() {
    LogExportManager::InitialSetup();
    GameInit::Init();
    Scenes::Load(Scenes::BuildOrder().at(0));
}

}  // namespace pundo
