#pragma once

#include "engine/scene/Component.h"

namespace pundo {

// Turns the start and the end of a clip into events.
class AnimationEventHandler : public Component {
public:
    static void Describe(Type<AnimationEventHandler>& type);

    void OnAnimationStart() { OnAnimationStartEvent.Raise(); }
    void OnAnimationComplete() { OnAnimationCompleteEvent.Raise(); }

    Event<> OnAnimationStartEvent;
    Event<> OnAnimationCompleteEvent;
};

}  // namespace pundo
