#include "game/events/warnings/PermanentPopupNotifyHUD.h"

#include "game/events/warnings/PermanentNotifyManager.h"
#include "game/ui/GameUIScreensManager.h"

namespace pundo {

void PermanentPopupNotifyHUD::Describe(Type<PermanentPopupNotifyHUD>& type) {
    type.Field("notificationObject", &PermanentPopupNotifyHUD::notificationObject).Required();
}

void PermanentPopupNotifyHUD::RefreshCurrent() {
    const auto screens = GameUIScreensManager::Existing();
    if (screens && screens->permanentPopupNotifyHud)
        screens->permanentPopupNotifyHud->Get<PermanentPopupNotifyHUD>()->RefreshNotif();
}

void PermanentPopupNotifyHUD::RefreshNotif() {
    const auto warnings = PermanentNotifyManager::Existing();
    notificationObject->SetActive(warnings && warnings->NotifyCount() > 0);
}

}  // namespace pundo
