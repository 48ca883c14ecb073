/*
 * Shows the player's health as a gliding bar and a text, and fades both as the component is
 * switched on and off. The bar follows the value passed in while the text reads the player
 * directly, so the player's health must be changed before UpdateHealthBar is called.
 */
#include "game/combat/PlayerHealthDisplay.h"

#include "engine/core/Format.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/widgets/Slider.h"
#include "game/player/PlayerScript.h"
#include "game/player/health/PlayerHealthSystem.h"
#include "game/ui/animation/AnimationOpenClose.h"

namespace pundo {
namespace {

constexpr float kGlideSeconds = 0.25f;

}  // namespace

void PlayerHealthDisplay::Describe(Type<PlayerHealthDisplay>& type) {
    type.Field("healthSlider", &PlayerHealthDisplay::healthSlider).Required();
    type.Field("healthValueDisplay", &PlayerHealthDisplay::healthValueDisplay).Required();
    type.Field("uiAnimator", &PlayerHealthDisplay::uiAnimator).Required();
    type.Field("canvasGroup", &PlayerHealthDisplay::canvasGroup).Required();
}

void PlayerHealthDisplay::DisplayHealthBar(bool enable, bool isInstant) {
    if (!isInstant) return enable ? uiAnimator->ButtonAnimationOpen() : uiAnimator->AnimationClose();
    // A fade still running would overwrite the alpha set here.
    Tween::CancelAll(uiAnimator->Object());
    canvasGroup->SetAlpha(enable ? 1 : 0);
}

void PlayerHealthDisplay::UpdateHealthBar(float value) {
    if (const auto player = PlayerScript::Existing()) {
        const PlayerHealthSystem& health = *player->playerHealth;
        // Rounded up, so that 0.4 health left shows as 1 and not as 0.
        healthValueDisplay->SetText(
            fmt::format("{}/{}", CeilToInt(health.healthPoint()), CeilToInt(health.maxHealthPoint())));
    }
    const Ref<SceneObject> bar = healthSlider->Object();
    Tween::CancelAll(bar);
    // A value of 50 glides the slider to 0.5.
    Tween::Value(bar, healthSlider->Value(), value / 100, kGlideSeconds, {healthSlider, &Slider::SetValue});
}

}  // namespace pundo
