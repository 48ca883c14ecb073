#pragma once

#include "engine/scene/Component.h"

namespace pundo {

class AnimationOpenClose;
class Slider;
class Text;
class UiGroup;

// The player's health bar on the HUD.
class PlayerHealthDisplay : public Component {
public:
    static void Describe(Type<PlayerHealthDisplay>& type);

    void DisplayHealthBar(bool enable, bool isInstant);
    // 100 is a full bar. The numbers on it are read from the player.
    void UpdateHealthBar(float value);

private:
    void OnEnable() override { DisplayHealthBar(true, false); }
    void OnDisable() override { DisplayHealthBar(false, false); }

    Ref<Slider> healthSlider;
    Ref<Text> healthValueDisplay;
    Ref<AnimationOpenClose> uiAnimator;
    Ref<UiGroup> canvasGroup;
};

}  // namespace pundo
