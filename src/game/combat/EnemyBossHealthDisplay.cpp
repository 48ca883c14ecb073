/*
 * Fills a panel with a boss's name, a bar and a text such as 150 out of 200, and fades it in or
 * out. SetBossHP has to come before UpdateBossHealthUI, which reads the maximum back from the
 * slider. Filling the panel does not show it, and showing it does not fill it.
 */
#include "game/combat/EnemyBossHealthDisplay.h"

#include "engine/ui/UiGroup.h"
#include "engine/ui/widgets/Slider.h"
#include "game/framework/localisation/LanguageText.h"
#include "game/ui/animation/AnimationOpenClose.h"

namespace pundo {

void EnemyBossHealthDisplay::Describe(Type<EnemyBossHealthDisplay>& type) {
    type.Field("nameTag", &EnemyBossHealthDisplay::nameTag).Required();
    type.Field("healtText", &EnemyBossHealthDisplay::healtText).Required();
    type.Field("healthSlider", &EnemyBossHealthDisplay::healthSlider).Required();
    type.Field("uiAnimator", &EnemyBossHealthDisplay::uiAnimator).Required();
    type.Field("canvasGroup", &EnemyBossHealthDisplay::canvasGroup).Required();
}

void EnemyBossHealthDisplay::SetBossHP(int value, const std::string& enemyName) {
    nameTag->SetStringIDText(enemyName);
    healthSlider->SetMax(static_cast<float>(value));
    UpdateBossHealthUI(value);
}

void EnemyBossHealthDisplay::UpdateBossHealthUI(int value) {
    healthSlider->SetValue(static_cast<float>(value));
    healtText->SetRawText(fmt::format("{}/{}", healthSlider->Value(), healthSlider->Max()));
}

void EnemyBossHealthDisplay::DisplayHealth() {
    shown = true;
    uiAnimator->ButtonAnimationOpen();
}

void EnemyBossHealthDisplay::HideHealth(bool instant) {
    shown = false;
    if (!instant) return uiAnimator->AnimationClose();
    // An opening still under way could raise the alpha again after it is set to 0, so its tweens
    // are cancelled first.
    Tween::CancelAll(uiAnimator->Object());
    canvasGroup->SetAlpha(0);
}

}  // namespace pundo
