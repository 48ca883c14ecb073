#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace pundo {

class AnimationOpenClose;
class LanguageText;
class Slider;
class UiGroup;

// The HUD's panel with a boss's name and health.
class EnemyBossHealthDisplay : public Component {
public:
    static void Describe(Type<EnemyBossHealthDisplay>& type);

    // Sets the maximum and fills the bar. The name is a text id.
    void SetBossHP(int value, const std::string& enemyName);
    void UpdateBossHealthUI(int value);
    void DisplayHealth();
    void HideHealth(bool instant);
    // From the boss's engaging the player to its death or the fight's end.
    bool IsShown() const { return shown; }

private:
    void OnCreate() override { HideHealth(true); }

    Ref<LanguageText> nameTag;
    Ref<LanguageText> healtText;
    Ref<Slider> healthSlider;
    Ref<AnimationOpenClose> uiAnimator;
    Ref<UiGroup> canvasGroup;
    bool shown = false;
};

}  // namespace pundo
