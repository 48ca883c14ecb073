#pragma once

#include "engine/scene/Component.h"

namespace pundo {

// What a full screen offers to the screen manager. A screen derives from Component and from this.
class IUIScreen {
public:
    virtual ~IUIScreen() = default;

    Ref<SceneObject> sceneObject() const { return dynamic_cast<const Component&>(*this).Object(); }

    virtual void OpenMenu() = 0;
    virtual void CloseMenu() = 0;
    // The screen's own close control. Unless overridden it has the manager close the current screen.
    virtual void CloseUI();
    // The back control of the phone or the PC that hosts the screen. Unless overridden it is CloseUI.
    virtual void BackBtnPressed() { CloseUI(); }
};

}  // namespace pundo
