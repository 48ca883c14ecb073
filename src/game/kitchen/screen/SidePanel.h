#pragma once

#include "engine/scene/Component.h"

namespace pundo {

class AnimationOpenClose;

// A panel of the assembling screen that slides in from an edge.
class SidePanel : public Component {
public:
    static void Describe(Type<SidePanel>& type);

    void ShowUI();
    void HideUI(bool instant);

protected:
    bool IsUiShown() const { return _isUiShown; }
    // As it begins to open, as it begins to close, and once it is gone.
    virtual void OnShowing() {}
    virtual void OnHiding() {}
    virtual void OnHidden() {}

private:
    void PutAway();

    Ref<SceneObject> displayPanel;
    Ref<AnimationOpenClose> animator;
    bool _isUiShown = true;
};

}  // namespace pundo
