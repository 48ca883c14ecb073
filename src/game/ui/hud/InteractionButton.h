#pragma once

#include "engine/core/Ref.h"

namespace pundo {

class AnimationOpenClose;
class ButtonWithSound;
class InteractionButtonScript;
class TriggerEventBaseClass;

// One entry of a list of interaction options beside the crosshair.
struct InteractionButton {
    Ref<ButtonWithSound> interactionButton;
    Ref<TriggerEventBaseClass> triggerEvent;
    Ref<InteractionButtonScript> optionButton;
    Ref<AnimationOpenClose> animationOpenClose;
};

}  // namespace pundo
