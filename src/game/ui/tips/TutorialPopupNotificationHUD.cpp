/*
 * Shows one HUD object while the offline data's list of unread one-time pop-ups has entries and
 * hides it otherwise, whenever RefreshNotif is called.
 */
#include "game/ui/tips/TutorialPopupNotificationHUD.h"

#include "game/save/OfflineDataManager.h"

namespace pundo {

void TutorialPopupNotificationHUD::Describe(Type<TutorialPopupNotificationHUD>& type) {
    type.Field("notificationGameobject", &TutorialPopupNotificationHUD::notificationGameobject).Required();
}

void TutorialPopupNotificationHUD::RefreshNotif() {
    notificationGameobject->SetActive(!OfflineDataManager::Instance()->oneTimePopUpNotRead.empty());
}

}  // namespace pundo
