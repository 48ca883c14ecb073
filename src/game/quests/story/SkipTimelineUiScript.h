#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "game/framework/activation/ObjectsToActivateDeactivate.h"

namespace pundo {

// The button that skips the running cutscene. It serves whoever showed it last.
class SkipTimelineUiScript : public Component {
public:
    static void Describe(Type<SkipTimelineUiScript>& type);
    // For the one that the screen manager holds.
    static void Show(Callback<> onSkip);
    static void Hide();

    void EnableCanvas(Callback<> onSkip);
    void DisableCanvas();
    void SkipTimeline();

private:
    void OnFrame() override;

    ObjectsToActivateDeactivate objToFade;  // the hint, which goes after a while
    Event<> OnSkipTimeline;
    Tween tweenId;
};

}  // namespace pundo
