#pragma once

namespace pundo {

// Begins the game in the running application: opens the session log and loads the first scene.
void LaunchGame();

}  // namespace pundo
