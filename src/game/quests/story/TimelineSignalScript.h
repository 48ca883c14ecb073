#pragma once

#include "engine/scene/Component.h"

namespace pundo {

class AnimationOpenClose;
class SceneObject;
class Timeline;

// Takes a timeline's signals to the manager or story script that is waiting for them, which a template cannot name.
// Its receivers exist only as described operations.
class TimelineSignalScript : public Component {
public:
    static void Describe(Type<TimelineSignalScript>& type);
};

// Lets a timeline leap to a fixed moment.
class TimelineController : public Component {
public:
    static void Describe(Type<TimelineController>& type);

    void HideCursor();
    void SkipTo();

    bool HasSkipped() const { return hasSkipped; }

private:
    Ref<Timeline> playableDirector;
    float timeToSkip = 0;  // seconds
    // The timeline's own skip button, which its tracks show and hide.
    Ref<AnimationOpenClose> buttonShowSkip;
    Ref<SceneObject> btnClickToShowHide;
    bool hasShownCursor = false;
    bool hasSkipped = false;
};

}  // namespace pundo
