/*
 * Turns short calls from game code into banner notices, refusal sounds and rising icons. The
 * notices go through the scene's PopupTextManager and are dropped when it or the notifier is
 * absent, but the sound of a refusal does not depend on either.
 */
#include "game/ui/notices/Notices.h"

#include "engine/core/Time.h"
#include "game/framework/audio/AudioManager.h"
#include "game/ui/GameUIScreensManager.h"
#include "game/ui/OpenClosePopUp.h"
#include "game/ui/notices/ObtainNotifier.h"
#include "game/ui/notices/PopupTextManager.h"
#include "game/ui/notices/TopPopupNotifier.h"

namespace pundo {

void Notify(const std::string& textID, NoticeOptions options) {
    const auto notices = PopupTextManager::Existing();
    if (notices && notices->topPopup) notices->topPopup->AddNotify(textID, std::move(options));
}

void Refuse(const std::string& textID, NoticeOptions options) {
    bool silent = options.silent;
    // With seconds at 1, a refusal at 10.0 sounds and sets until to 11.0; one at 10.4 is mute and
    // leaves until alone, so a held button sounds again from 11.0.
    if (SoundRest* rest = options.rest; rest && !silent) {
        silent = Time::Now() < rest->until;
        if (!silent) rest->until = Time::Now() + rest->seconds;
    }
    const auto screens = GameUIScreensManager::Existing();
    if (screens && options.raisedOn.empty()) options.raisedOn = screens->CurrentId();
    Notify(textID, std::move(options));
    if (!silent) Refuse();
}

void Refuse() {
    PlaySFX("Duck Fail");
}

void RefuseWith(OpenClosePopUp& popup) {
    Refuse();
    popup.OpenMenu();
}

void NotifyObtained(Sprite icon) {
    const auto notices = PopupTextManager::Existing();
    if (notices && notices->itemObtainPopup) notices->itemObtainPopup->AddNotify(std::move(icon));
}

}  // namespace pundo
