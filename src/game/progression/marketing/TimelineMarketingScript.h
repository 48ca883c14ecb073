#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace pundo {

class MarketingProduct;

// Plays the cutscene that shows a newly hired product at its spot.
class TimelineMarketingScript : public Component {
public:
    static void Describe(Type<TimelineMarketingScript>& type);

    void SetTimelineReal(const MarketingProduct& product, int spotIndex);
    // For the skip button and the cutscene's end, whichever comes first.
    void SkipTimeline();

    Event<> onTimelineDone;

private:
    void Play(Ref<SceneObject> anchor);
    void Finish();

    Ref<SceneObject> timeline;  // a template
    // Where it plays, by spot.
    std::vector<Ref<SceneObject>> promoterTimeline;
    std::vector<Ref<SceneObject>> flyerTimeline;
    std::vector<Ref<SceneObject>> billboardTimeline;

    Ref<SceneObject> currTimeline;
    bool isTimelineDone = false;
};

// Hands the cutscene's end signal to the script that made it.
class TimelineMarketingSignalScript : public Component {
public:
    static void Describe(Type<TimelineMarketingSignalScript>& type);

    void SkipTimeline() { manager->SkipTimeline(); }

    Ref<TimelineMarketingScript> manager;
};

}  // namespace pundo
