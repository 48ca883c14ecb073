#pragma once

#include "game/customers/presentation/LookAtCamScript.h"

namespace pundo {

class AnimationOpenClose;
class Slider;
class UiGroup;

// The small health bar above an enemy, or above anything else that can be knocked down.
class EnemyHealthDisplay : public LookAtCamScript {
public:
    static void Describe(Type<EnemyHealthDisplay>& type);

    bool isHealthBarActive() const { return shown; }
    void DisplayHealth();
    void HideHealth(bool instant);
    // Sets the maximum, and fills the bar.
    void SetHP(float value);
    void UpdateHealthUI(float value);

private:
    Ref<Slider> healthSlider;
    Ref<AnimationOpenClose> uiAnimator;
    Ref<UiGroup> canvasGroup;
    bool shown = false;
};

}  // namespace pundo
