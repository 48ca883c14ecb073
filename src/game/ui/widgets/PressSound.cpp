/*
 * Plays a sound for a completed primary click, provided the widget was interactable when the
 * pointer went down.
 */
#include "game/ui/widgets/PressSound.h"

#include "engine/ui/widgets/Widget.h"
#include "game/framework/audio/AudioManager.h"

namespace pundo {

void PressSound::Describe(Type<PressSound>& type) {
    type.Field("sound", &PressSound::sound).Names("sound");
}

void PressSound::OnPointerDown(const PointerEvent& event) {
    const Ref<Widget> widget = Get<Widget>();
    // An object without a widget counts as not interactable and stays silent. Each press
    // overwrites the last answer.
    wasInteractable = widget && widget->IsInteractable();
}

void PressSound::OnPointerClick(const PointerEvent& event) {
    if (event.IsPrimary() && wasInteractable && !sound.empty()) PlaySFX(sound);
}

}  // namespace pundo
