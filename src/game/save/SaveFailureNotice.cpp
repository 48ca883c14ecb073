#include "game/save/SaveFailureNotice.h"

#include <cerrno>
#include <cstring>

#include "engine/core/World.h"
#include "engine/scene/Application.h"
#include "engine/services/Services.h"
#include "game/ui/UIUtilityManager.h"

namespace pundo {

namespace {

// Whether the player has been told of the present failure of each store.
struct SaveFailuresTold {
    bool game = false;
    bool preferences = false;
};

}  // namespace

std::string SaveFailureTextId(const ServiceResult& result, SaveStore store) {
    switch (result.errorNumber) {
        case ENOSPC:
        case EDQUOT:
        case EFBIG: return "save-failed-full";
        case EROFS:
        case EACCES:
        case EPERM: return "save-failed-read-only";
        default: break;
    }
    // A store that could not be read at the start refuses every write, rather than replace what it holds.
    const Preferences& written =
        store == SaveStore::Game ? Services::EncryptedPreferences() : Services::PlainPreferences();
    if (!written.IsWritable()) return "save-failed-unreadable";
    return "save-failed-disk";
}

void NoteSaveResult(const ServiceResult& result, SaveStore store) {
    SaveFailuresTold& told = World<SaveFailuresTold>();
    bool& toldOfThis = store == SaveStore::Game ? told.game : told.preferences;
    if (result) {
        toldOfThis = false;
        return;
    }
    // That copy of the game said at its start that it saves nothing.
    if (toldOfThis || Services::IsSecondCopy()) return;
    toldOfThis = true;

    // It waits for the player's answer, with the pointer free, since a player who has not read it may quit.
    const std::string reason = result.errorNumber ? std::strerror(result.errorNumber) : result.error;
    UIUtilityManager::Instance()->ShowPopUpWindow(
        PopUpWindowTypeEnum::Alert,
        {{.contentStringID = SaveFailureTextId(result, store),
          .contentSubText = {{"{value}", Application::Options().dataFolder.string()}, {"{reason}", reason}}}},
        {}, true);
}

}  // namespace pundo
