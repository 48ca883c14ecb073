/*
 * Registers both events and the operations that raise them under names, so that a call by name at
 * a clip's start or end reaches the listeners.
 */
#include "game/player/tools/base/AnimationEventHandler.h"

namespace pundo {

void AnimationEventHandler::Describe(Type<AnimationEventHandler>& type) {
    type.Field("OnAnimationStartEvent", &AnimationEventHandler::OnAnimationStartEvent);
    type.Field("OnAnimationCompleteEvent", &AnimationEventHandler::OnAnimationCompleteEvent);
    type.Operation("OnAnimationStart", &AnimationEventHandler::OnAnimationStart);
    type.Operation("OnAnimationComplete", &AnimationEventHandler::OnAnimationComplete);
}

}  // namespace pundo
