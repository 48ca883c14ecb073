#pragma once

#include "engine/scene/Component.h"

namespace pundo {

// The mark on the HUD that shows while any warning stands.
class PermanentPopupNotifyHUD : public Component {
public:
    static void Describe(Type<PermanentPopupNotifyHUD>& type);

    // Refreshes the HUD's, if it has one; also whenever the HUD refreshes its marks.
    static void RefreshCurrent();
    void RefreshNotif();

private:
    Ref<SceneObject> notificationObject;
};

}  // namespace pundo
