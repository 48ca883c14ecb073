/*
 * Switches the HUD's warning mark on while PermanentNotifyManager holds at least one warning. The
 * manager asks for this after its changes, and GameHud through the badge registered below.
 */
#include "game/events/warnings/PermanentPopupNotifyHUD.h"

#include "game/events/warnings/PermanentNotifyManager.h"
#include "game/ui/hud/GameHud.h"

namespace pundo {
namespace {

// The constant exists for its initialiser, which registers the refresh during static
// initialisation.
[[maybe_unused]] const bool refreshedWithTheHud = GameHud::AddBadge(&PermanentPopupNotifyHUD::RefreshCurrent);

}  // namespace

void PermanentPopupNotifyHUD::Describe(Type<PermanentPopupNotifyHUD>& type) {
    type.Field("notificationObject", &PermanentPopupNotifyHUD::notificationObject).Required();
}

void PermanentPopupNotifyHUD::RefreshCurrent() {
    const auto hud = GameHud::Existing();
    if (hud && hud->permanentPopupNotifyHud)
        hud->permanentPopupNotifyHud->Get<PermanentPopupNotifyHUD>()->RefreshNotif();
}

void PermanentPopupNotifyHUD::RefreshNotif() {
    const auto warnings = PermanentNotifyManager::Existing();
    notificationObject->SetActive(warnings && warnings->NotifyCount() > 0);
}

}  // namespace pundo
