#pragma once

#include "engine/services/ServiceResult.h"

namespace pundo {

// Which file a write went to: the saved game, or the plain preferences such as the key bindings.
enum class SaveStore { Game, Preferences };

// Tells the player why a write failed, once until a write of that store succeeds again. Nothing else changes: what
// was to be written stays marked, and the game tries again at its usual moments.
void NoteSaveResult(const ServiceResult& result, SaveStore store = SaveStore::Game);

// The text id of the notice for a failed write of that store.
std::string SaveFailureTextId(const ServiceResult& result, SaveStore store = SaveStore::Game);

}  // namespace pundo
