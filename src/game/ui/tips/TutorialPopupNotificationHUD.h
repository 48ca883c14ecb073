#pragma once

#include "engine/scene/Component.h"

namespace pundo {

// The dot on the HUD that shows while a tutorial waits unread.
class TutorialPopupNotificationHUD : public Component {
public:
    static void Describe(Type<TutorialPopupNotificationHUD>& type);

    void RefreshNotif();

private:
    Ref<SceneObject> notificationGameobject;
};

}  // namespace pundo
