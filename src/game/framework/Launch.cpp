/*
 * Sets up log export first, then loads the build order's first scene.
 */
#include "game/framework/Launch.h"

#include "engine/scene/Scenes.h"
#include "game/framework/diagnostics/LogExportManager.h"

namespace pundo {

void LaunchGame() {
    LogExportManager::InitialSetup();
    Scenes::Load(Scenes::BuildOrder().at(0));
}

}  // namespace pundo
