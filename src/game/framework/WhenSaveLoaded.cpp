/*
 * Polls the save manager's finished flag from a coroutine, then runs the callback once.
 */
#include "game/framework/WhenSaveLoaded.h"

#include "game/save/OfflineDataManager.h"

namespace pundo {

Routine WhenSaveLoaded(Callback<> then) {
    co_await Until([] { return OfflineDataManager::Instance()->hasFinishedLoadSaveFile; });
    then();
}

}  // namespace pundo
