/*
 * Plays the hire cutscene: SetTimelineReal picks the anchor and enters, Play spawns the template
 * there, and SkipTimeline leaves, after which Finish cleans up and raises onTimelineDone. The
 * spawned object reports its end through TimelineMarketingSignalScript.
 */
#include "game/progression/marketing/TimelineMarketingScript.h"

#include "engine/data/Type.h"
#include "game/progression/PurchaseCutscene.h"
#include "game/progression/marketing/MarketingProduct.h"

namespace pundo {

void TimelineMarketingScript::Describe(Type<TimelineMarketingScript>& type) {
    using Self = TimelineMarketingScript;
    type.Field("timeline", &Self::timeline).Required();
    type.Field("promoterTimeline", &Self::promoterTimeline);
    type.Field("flyerTimeline", &Self::flyerTimeline);
    type.Field("billboardTimeline", &Self::billboardTimeline);
    type.Field("onTimelineDone", &Self::onTimelineDone);
}

void TimelineMarketingScript::SetTimelineReal(const MarketingProduct& product, int spotIndex) {
    isTimelineDone = false;
    const auto& anchors = product.type == MarketingProductType::HirePromoter ? promoterTimeline
                          : product.type == MarketingProductType::PlaceFlyer ? flyerTimeline
                                                                             : billboardTimeline;
    // A spot without an anchor still plays, with a null anchor.
    const Ref<SceneObject> anchor = HasIndex(anchors, spotIndex) ? anchors[spotIndex] : nullptr;
    PurchaseCutscene::Enter({this, [this, anchor] { Play(anchor); }}, {this, &TimelineMarketingScript::SkipTimeline});
}

void TimelineMarketingScript::Play(Ref<SceneObject> anchor) {
    if (currTimeline) Destroy(currTimeline);
    currTimeline = PurchaseCutscene::Spawn(timeline, anchor);
    // The signal script calls through this reference, so it has to be set before the cutscene can
    // signal its end.
    currTimeline->Get<TimelineMarketingSignalScript>()->manager = this;
}

void TimelineMarketingScript::SkipTimeline() {
    // The first call sets the flag and goes on; later ones stop here, so the cutscene is left once
    // per run.
    if (std::exchange(isTimelineDone, true)) return;
    PurchaseCutscene::Leave({this, &TimelineMarketingScript::Finish});
}

void TimelineMarketingScript::Finish() {
    if (currTimeline) Destroy(currTimeline);
    onTimelineDone.Raise();
}

void TimelineMarketingSignalScript::Describe(Type<TimelineMarketingSignalScript>& type) {
    type.Operation("SkipTimeline", &TimelineMarketingSignalScript::SkipTimeline);
}

}  // namespace pundo
