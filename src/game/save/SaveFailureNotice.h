#pragma once

#include "engine/services/ServiceResult.h"

namespace pundo {

// Which file a write went to: the saved game, or the plain preferences such as the key bindings.
enum class SaveStore { Game, Preferences };

// Tells the player why a write failed, once until a write of that store succeeds again, but each time while a save
// that the player asked for runs. Nothing else changes: what was to be written stays marked, and the game tries again
// at its usual moments.
void NoteSaveResult(const ServiceResult& result, SaveStore store = SaveStore::Game);

// While one lives, the saves are the player's own asking, such as the pause panel's Save: a failure always answers,
// and a copy of the game that may not write says so.
class AskedSave {
public:
    AskedSave();
    ~AskedSave();
    AskedSave(const AskedSave&) = delete;
    AskedSave& operator=(const AskedSave&) = delete;

private:
    bool wasAsked;
};

// The text id of the notice for a failed write of that store.
std::string SaveFailureTextId(const ServiceResult& result, SaveStore store = SaveStore::Game);

}  // namespace pundo
