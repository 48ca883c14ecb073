#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace pundo {

class Rect;
class UiGroup;

// How one widget of the main menu comes in.
struct AnimateComponent {
    static void Describe(Type<AnimateComponent>& type);

    Ref<Rect> component;
    Ref<UiGroup> canvasGroup;  // faded in, when there is one
    Vec2 EndPos{0};
    Vec2 StartPos{0};
    float animationDuration = 0.5f;  // seconds
    float animationDelay = 0;        // seconds
    Ease easingType = Ease::OutCubic;
};

// Slides and fades the main menu's widgets in.
class MainMenuUIAnimator : public Component {
public:
    static void Describe(Type<MainMenuUIAnimator>& type);

private:
    void OnFirstFrame() override;
    void ResetAllComponent();
    void PlayAnimation();
    static void Animate(const AnimateComponent& widget);

    std::vector<AnimateComponent> Components;
};

}  // namespace pundo
