#include "game/save/SaveFailureNotice.h"

#include <cerrno>
#include <cstring>
#include <utility>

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
    bool asked = false;  // a save that the player asked for is running
};

// It waits for the player's answer, with the pointer free, since a player who has not read it may quit.
void ShowAlert(const std::string& textId, Substitutions substitutions) {
    UIUtilityManager::Instance()->ShowPopUpWindow(
        PopUpWindowTypeEnum::Alert, {{.contentStringID = textId, .contentSubText = std::move(substitutions)}}, {},
        true);
}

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
    // That copy of the game said at its start that it saves nothing, and says it again whenever it is asked to.
    if (Services::IsSecondCopy()) {
        if (told.asked) ShowAlert("save-second-copy", {});
        return;
    }
    if (toldOfThis && !told.asked) return;
    toldOfThis = true;

    const std::string reason = result.errorNumber ? std::strerror(result.errorNumber) : result.error;
    ShowAlert(SaveFailureTextId(result, store),
              {{"{value}", Application::Options().dataFolder.string()}, {"{reason}", reason}});
}

AskedSave::AskedSave() : wasAsked(std::exchange(World<SaveFailuresTold>().asked, true)) {}

AskedSave::~AskedSave() {
    World<SaveFailuresTold>().asked = wasAsked;
}

}  // namespace pundo
