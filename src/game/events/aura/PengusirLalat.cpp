/*
 * Counts down the time left while switched on and destroys the item when it runs out. Each change
 * of state goes through ToggleActivate, which switches the detection object, raises the matching
 * event and shows or hides the bar. The reach indicator runs separately, on a tween followed by a
 * short routine. Saved properties may arrive before the first frame, and a flag then keeps them
 * from being overwritten.
 */
#include "game/events/aura/PengusirLalat.h"

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ColliderShapes.h"
#include "game/events/aura/AuraProperties.h"
#include "game/events/kinds/NPCLalat.h"
#include "game/items/screen/ItemAuraDurationCanvasScript.h"
#include "game/ui/animation/AnimationOpenClose.h"

namespace pundo {

namespace {
constexpr float kIndicatorShown = 1;  // seconds
}  // namespace

void PengusirLalat::Describe(Type<PengusirLalat>& type) {
    using Self = PengusirLalat;
    type.Field("detectionRadius", &Self::detectionRadius);
    type.Field("duration", &Self::duration);
    type.Field("detectionCollider", &Self::detectionCollider).Required();
    type.Field("indicatorRange", &Self::indicatorRange);
    type.Field("indicatorTweenDuration", &Self::indicatorTweenDuration);
    type.Field("durationCanvas", &Self::durationCanvas);
    type.Field("canvasAutoCloseDelay", &Self::canvasAutoCloseDelay);
    type.Field("canvasAnim", &Self::canvasAnim);
    type.Field("onActivate", &Self::onActivate);
    type.Field("onDeactivate", &Self::onDeactivate);
    type.Operation("ToggleActive", &Self::ToggleActive);
    type.Operation("SetActivateFalse", &Self::SetActivateFalse);
    type.Operation("ShowAura", &Self::ShowAura);
    type.Operation("OnDetected", &Self::OnDetected);
}

void PengusirLalat::OnCreate() {
    // The scale set in the data stands for a radius of 1: a scale of 2 with a radius of 3 gives 6.
    // It is taken here because HideIndicator later sets the object's own scale to 0.
    if (indicatorRange) _indicatorOriginalScale = indicatorRange->LocalScale() * detectionRadius;
}

void PengusirLalat::OnFirstFrame() {
    // A time already read from the properties is kept; otherwise the item starts with its full
    // duration.
    if (!_isPropertiesLoaded) currentDuration = duration;
    detectionCollider->SetRadius(detectionRadius);
    if (indicatorRange) indicatorRange->SetLocalScale(_indicatorOriginalScale);
    // If a load has already switched the item on, this closes the bar that it opened, until the
    // next hover.
    if (durationCanvas) durationCanvas->SetActive(false);
}

void PengusirLalat::ToggleActive() {
    toogleActive = !toogleActive;
    ToggleActivate(toogleActive);
}

void PengusirLalat::SetActivateFalse() {
    // Both flags are cleared together, so that the next ToggleActive switches the item on.
    toogleActive = activate = false;
    ToggleActivate(false);
}

void PengusirLalat::ToggleActivate(bool state) {
    activate = state;
    // The collider's object is switched along with the state, so detection stops while the item is
    // off.
    detectionCollider->Object()->SetActive(state);
    HideIndicator();
    if (state) {
        onActivate.Raise();
        OpenCanvas();
        return;
    }
    onDeactivate.Raise();
    if (durationCanvas) _canvas.Hide(durationCanvas->Object());
}

void PengusirLalat::OpenCanvas() {
    if (durationCanvas) _canvas.Open(durationCanvas->Object(), canvasAnim);
}

// Cancelling the tweens before the scale is zeroed keeps a growth in progress from enlarging it
// again.
void PengusirLalat::HideIndicator() {
    if (!indicatorRange) return;
    Tween::CancelAll(indicatorRange);
    indicatorRange->SetLocalScale(Vec3(0));
    indicatorRange->SetActive(false);
}

void PengusirLalat::OnFrame() {
    if (!activate) return;
    // The test comes before the subtraction, so the item goes on the frame after its time reaches
    // 0. An item loaded as on with 0 seconds left is destroyed on its first active frame.
    if (currentDuration <= 0) return Destroy(Object());
    currentDuration -= Time::Delta();
    if (durationCanvas) durationCanvas->UpdateBarFill(duration > 0 ? currentDuration / duration : 0);
}

void PengusirLalat::OnDetected(Ref<Collider> other) {
    if (!activate || !other) return;
    const Ref<NPCLalat> flies = other->GetInParents<NPCLalat>();
    if (!flies) return;
    flies->ForceDetach();
    Log::Info("Lalat Detected");
}

void PengusirLalat::ShowAura() {
    if (!indicatorRange) return;
    // A wait left from an earlier call would otherwise hide the indicator while it grows again.
    _deactivateIndicatorRoutine.Stop();
    Tween::CancelAll(indicatorRange);
    indicatorRange->SetLocalScale(Vec3(0));
    indicatorRange->SetActive(true);
    // The wait starts only when the growth is complete, so the indicator is up for
    // indicatorTweenDuration plus one second.
    Tween::Scale(indicatorRange, _indicatorOriginalScale, indicatorTweenDuration)
        .With(Ease::OutBack)
        .OnComplete({this, [this] { _deactivateIndicatorRoutine = StartRoutine(HideIndicatorLater()); }});
}

Routine PengusirLalat::HideIndicatorLater() {
    co_await Seconds(kIndicatorShown);
    HideIndicator();
}

void PengusirLalat::Hovered() {
    if (activate) OpenCanvas();
}

void PengusirLalat::Unhovered() {
    if (activate && durationCanvas)
        _canvas.CloseLater(*this, durationCanvas->Object(), canvasAnim, canvasAutoCloseDelay);
}

std::string PengusirLalat::GetItemProperties() const {
    // Here the number is the time left, whereas BaseItemAura stores the time used in the same
    // format.
    return AuraProperties::Write(activate, currentDuration);
}

void PengusirLalat::SetItemProperties(const std::string& properties) {
    const auto read = AuraProperties::Read(properties);
    if (!read) return;
    _isPropertiesLoaded = true;
    // A number that could not be read arrives as 0, which means no time left.
    currentDuration = read->number;
    if (!read->on) return;
    // The toggle flag has to follow the loaded state, or the first use after loading would switch
    // on an item that is already on.
    toogleActive = true;
    ToggleActivate(true);
}

}  // namespace pundo
