/*
 * Relays the animation clips' callbacks as events, and scales waterVisual along y to the share of
 * water left. The first frame looks for a can among the parents, subscribes to its
 * onWaterValueUpdate and shows the share at once; later updates move to the new share over a short
 * tween. Without a can, only the relaying of events remains.
 */
#include "game/player/tools/watering/WateringCanAnimationEvent.h"

#include "game/player/tools/watering/Wateringcan.h"

namespace pundo {

namespace {

constexpr float kLevelSeconds = 0.5f;

}  // namespace

void WateringCanAnimationEvent::Describe(Type<WateringCanAnimationEvent>& type) {
    using Self = WateringCanAnimationEvent;
    type.Field("onInteract", &Self::onInteract);
    type.Field("onPouringDone", &Self::onPouringDone);
    type.Field("onPullUp", &Self::onPullUp);
    type.Field("onInteractDone", &Self::onInteractDone);
    type.Field("waterVisual", &Self::waterVisual).Required();
    type.Operation("OnInteract", [](Self& can) { can.onInteract.Raise(); });
    type.Operation("OnPouringDoneCallback", [](Self& can) { can.onPouringDone.Raise(); });
    type.Operation("OnPullUpStartCallback", [](Self& can) { can.onPullUp.Raise(); });
    type.Operation("OnPullUpDoneCallback", [](Self& can) { can.onInteractDone.Raise(); });
}

void WateringCanAnimationEvent::OnFirstFrame() {
    waterCan = GetInParents<Wateringcan>();
    if (!waterCan) return;  // a model on show
    waterCan->onWaterValueUpdate.Add(this, &WateringCanAnimationEvent::UpdateWaterVisual);
    ShowLevel(FullShare());
}

void WateringCanAnimationEvent::UpdateWaterVisual() {
    levelChange.Cancel();
    // Starts from the scale now on show, so an update that interrupts a running tween carries on
    // without a jump.
    levelChange = Tween::Value(Object(), waterVisual->LocalScale().y, FullShare(), kLevelSeconds,
                               {this, &WateringCanAnimationEvent::ShowLevel});
}

float WateringCanAnimationEvent::FullShare() const {
    // With 2 of 3 waterings left, the share is about 0.67.
    return InverseLerp(0, static_cast<float>(waterCan->MaxCapacity()), static_cast<float>(waterCan->CurrentCapacity()));
}

void WateringCanAnimationEvent::ShowLevel(float share) {
    const Vec3 scale = waterVisual->LocalScale();
    waterVisual->SetLocalScale({scale.x, share, scale.z});
}

}  // namespace pundo
