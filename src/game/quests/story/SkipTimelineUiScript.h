#pragma once

#include "engine/scene/Component.h"
#include "game/framework/activation/ObjectsToActivateDeactivate.h"

namespace pundo {

// The button that ends a timeline cutscene early.
class SkipTimelineUiScript : public Component {
public:
    static void Describe(Type<SkipTimelineUiScript>& type);

    // For the scene's button, if it has one.
    static void Show(Callback<> onSkip);
    static void Hide();

    // The action replaces the one before, and runs once at most.
    void EnableCanvas(Callback<> onSkip);
    void DisableCanvas();
    void SkipTimeline();

private:
    void OnFrame() override;

    ObjectsToActivateDeactivate objToFade;  // hints, shown for the first seconds only
    Callback<> OnSkipTimeline;
    Tween tweenId;
};

}  // namespace pundo
