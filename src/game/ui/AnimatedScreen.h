#pragma once

#include "engine/scene/Component.h"
#include "game/ui/IUIScreen.h"
#include "game/ui/animation/AnimationOpenClose.h"

namespace pundo {

// The base of a screen that comes and goes with animations, of which the first decides when it is hidden.
class AnimatedScreen : public Component, public IUIScreen {
public:
    static void Describe(Type<AnimatedScreen>& type);

    void OpenMenu() override;
    void CloseMenu() override;

protected:
    AnimationOpenClose::List anims;
};

}  // namespace pundo
