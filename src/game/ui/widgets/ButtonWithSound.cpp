/*
 * Adds a sound to a button's click, and one call that switches its interactability and click
 * animation together.
 */
#include "game/ui/widgets/ButtonWithSound.h"

#include "game/framework/audio/AudioManager.h"
#include "game/ui/animation/AnimationClickDownAndUp.h"

namespace pundo {

void ButtonWithSound::Describe(Type<ButtonWithSound>& type) {
    type.Base<Button>();
    // The "sound" tag lets the sounds test check this id against the audio tables.
    type.Field("AudioName", &ButtonWithSound::AudioName).Names("sound");
}

void ButtonWithSound::SetInteractableAndAnimated(bool on) {
    SetInteractable(on);
    // The animation is optional.
    if (const auto animation = Get<AnimationClickDownAndUp>()) animation->SetEnabled(on);
}

void ButtonWithSound::OnClicked() {
    if (!AudioName.empty()) PlaySFX(AudioName);
    Button::OnClicked();
}

}  // namespace pundo
