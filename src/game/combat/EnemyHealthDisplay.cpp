#include "game/combat/EnemyHealthDisplay.h"

#include "engine/data/Type.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/widgets/Slider.h"
#include "game/ui/animation/AnimationOpenClose.h"

namespace pundo {

void EnemyHealthDisplay::Describe(Type<EnemyHealthDisplay>& type) {
    type.Base<LookAtCamScript>();
    type.Field("healthSlider", &EnemyHealthDisplay::healthSlider).Required();
    type.Field("uiAnimator", &EnemyHealthDisplay::uiAnimator).Required();
    type.Field("canvasGroup", &EnemyHealthDisplay::canvasGroup).Required();
}

void EnemyHealthDisplay::DisplayHealth() {
    uiAnimator->AnimationOpen();
    shown = true;
}

void EnemyHealthDisplay::HideHealth(bool instant) {
    if (!instant) return uiAnimator->AnimationClose({.OnDoneAnimating = {this, [this] { shown = false; }}});
    // A blow may both show the bar and end the fight. The fade in is cut short, and is over.
    uiAnimator->InstantClose(true);
    canvasGroup->SetAlpha(0);
    shown = false;
}

void EnemyHealthDisplay::SetHP(float value) {
    healthSlider->SetMax(value);
    healthSlider->SetValue(value);
}

void EnemyHealthDisplay::UpdateHealthUI(float value) {
    healthSlider->SetValue(value);
}

}  // namespace pundo
