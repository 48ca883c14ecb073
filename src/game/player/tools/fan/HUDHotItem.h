#pragma once

#include "game/player/tools/base/GradientBar.h"

namespace pundo {

// How hot something still is.
class HotItemBar : public GradientBar {
public:
    static void Describe(Type<HotItemBar>& type);

    // Full, at that heat.
    void Initialize(float startValue);
};

// The heat display above something that can be fanned.
class HUDHotItem : public Component {
public:
    static void Describe(Type<HUDHotItem>& type);

    void InitializeHUD(float startValue);
    void DisableHUD() { panel->SetActive(false); }

    Ref<HotItemBar> bar;
    Ref<SceneObject> panel;

private:
    void OnDisable() override { DisableHUD(); }
};

}  // namespace pundo
