/*
 * Runs the switch, the clock and the displays that aura items share. ItemAuraStart enables the
 * sphere and starts a routine that adds up the time used; ItemAuraPause undoes this but keeps the
 * time, so the next start resumes. Colliders that enter or leave pass the tag filter before they
 * reach the derived class. The end comes either from the routine or from DecreaseDuration, and
 * both lead by default to OnItemAuraEnded.
 */
#include "game/events/aura/BaseItemAura.h"

#include "engine/physics/ColliderShapes.h"
#include "game/events/aura/AuraProperties.h"
#include "game/items/screen/ItemAuraDurationCanvasScript.h"
#include "game/ui/animation/AnimationOpenClose.h"

namespace pundo {

namespace {
constexpr float kIndicatorGrowth = 0.5f;  // seconds
}  // namespace

void BaseItemAura::Describe(Type<BaseItemAura>& type) {
    using Self = BaseItemAura;
    type.Base<TriggerEventBaseClass>();
    type.Field("colliderAura", &Self::colliderAura);
    type.Field("radius", &Self::radius);
    type.Field("useDuration", &Self::useDuration);
    type.Field("duration", &Self::duration);
    type.Field("minusDurationOnTrigger", &Self::minusDurationOnTrigger);
    type.Field("tagSelection", &Self::tagSelection);
    type.Field("radiusIndicator", &Self::radiusIndicator);
    type.Field("indicatorAppearDur", &Self::indicatorAppearDur);
    type.Field("indicatorAnim", &Self::indicatorAnim);
    type.Field("durationIndicatorCanvas", &Self::durationIndicatorCanvas);
    type.Field("canvasAnim", &Self::canvasAnim);
    type.Field("canvasAutoCloseDelay", &Self::canvasAutoCloseDelay);
    type.Field("canvasScript", &Self::canvasScript);
    type.Field("onItemAuraStarted", &Self::onItemAuraStarted);
    type.Field("onItemAuraPaused", &Self::onItemAuraPaused);
    type.Field("onItemAuraEnded", &Self::onItemAuraEnded);
    type.Operation("Placed", &Self::Placed);
    type.Operation("AuraEntered", &Self::AuraEntered);
    type.Operation("AuraExited", &Self::AuraExited);
    type.Operation("ItemAuraPause", &Self::ItemAuraPause);
}

void BaseItemAura::OnCreate() {
    TriggerEventBaseClass::OnCreate();
    if (!colliderAura) colliderAura = Get<SphereCollider>();
    if (colliderAura) {
        colliderAura->SetTrigger(true);
        // The sphere stays off until the aura starts, so a freshly placed item detects nothing.
        colliderAura->SetEnabled(false);
    }
    if (radiusIndicator) radiusIndicator->SetActive(false);
    if (durationIndicatorCanvas) {
        if (!canvasAnim) canvasAnim = durationIndicatorCanvas->GetInChildren<AnimationOpenClose>(Search::WithInactive);
        durationIndicatorCanvas->SetActive(false);
    }
}

// The time used stays between 0 and duration, which must not be negative, as clamp needs its
// bounds in order.
void BaseItemAura::SetElapsedDuration(float seconds) {
    currentElapsedDuration = std::clamp(seconds, 0.f, duration);
}

void BaseItemAura::Placed() {
    if (!radiusIndicator) return;
    radiusIndicator->SetLocalScale(Vec3(0));
    radiusIndicator->SetActive(true);
    Tween::CancelAll(radiusIndicator);
    // The scale is a diameter: a radius of 10 grows the indicator to 20.
    Tween::Scale(radiusIndicator, Vec3(2 * radius), kIndicatorGrowth).With(Ease::OutBack);
    const Ref<SceneObject> indicator = radiusIndicator;
    // The delay counts from the start of the growth, so by default the full size shows for about
    // half a second. It is tied to the indicator, so cancelling the indicator's tweens drops it as
    // well.
    Tween::Delay(indicator, indicatorAppearDur, {indicator, [indicator] { indicator->SetActive(false); }});
}

// A running aura ignores a plain start; a forced one pauses it first, which raises the paused
// event, and begins again from 0. A stopped aura started without force resumes: with 20 of 60
// seconds used, 40 remain.
void BaseItemAura::ItemAuraStart(bool forceRestart, bool isStartedOnLoad) {
    if (IsRunning()) {
        if (!forceRestart) return;
        ItemAuraPause();
        SetElapsedDuration(0);
    } else if (forceRestart) {
        SetElapsedDuration(0);
    }
    if (colliderAura) {
        colliderAura->SetRadius(radius);
        colliderAura->SetEnabled(true);
        colliderAura->Object()->SetActive(true);
    }
    isActive = true;
    onItemAuraStarted.Raise();
    // Without useDuration no routine exists, so IsRunning is false even while isActive is true.
    if (useDuration) itemActivationRoutine = StartRoutine(ItemActivation());
    if (!isStartedOnLoad) OpenCanvas();
}

Routine BaseItemAura::ItemActivation() {
    while (currentElapsedDuration < duration) {
        SetElapsedDuration(currentElapsedDuration + Time::Delta());
        co_await NextFrame();
    }
    SetElapsedDuration(duration);
    // The handle is cleared before the callback, so a derived class that calls ItemAuraPause from
    // there does not stop the routine it is running in.
    itemActivationRoutine = {};
    OnDurationUsedUp();
}

void BaseItemAura::ItemAuraPause() {
    itemActivationRoutine.Stop();
    itemActivationRoutine = {};
    isActive = false;
    if (colliderAura) colliderAura->SetEnabled(false);
    onItemAuraPaused.Raise();
    if (radiusIndicator) {
        Tween::CancelAll(radiusIndicator);
        radiusIndicator->SetActive(false);
    }
    HideCanvas();
}

// The amount is added to the time used: at 57 of 60 seconds, a cost of 5 is clamped to 60 and ends
// the aura. While no routine runs, only the time changes.
void BaseItemAura::DecreaseDuration(float amount) {
    SetElapsedDuration(currentElapsedDuration + amount);
    if (currentElapsedDuration < duration || !IsRunning()) return;
    // Pausing stops the routine first, so it cannot report the end a second time. This path calls
    // OnItemAuraEnded directly and does not pass through OnDurationUsedUp.
    ItemAuraPause();
    OnItemAuraEnded();
}

void BaseItemAura::OnItemAuraEnded() {
    if (colliderAura) colliderAura->SetEnabled(false);
    onItemAuraEnded.Raise();
}

bool BaseItemAura::IsSelected(const Collider& other) const {
    // An empty tag list selects nothing.
    return std::ranges::any_of(tagSelection, [&](const std::string& tag) { return other.HasTag(tag); });
}

void BaseItemAura::AuraEntered(Ref<Collider> other) {
    if (other && IsSelected(*other)) OnObjectSelectionEntered(other);
}

void BaseItemAura::AuraExited(Ref<Collider> other) {
    if (other && IsSelected(*other)) OnObjectSelectionExited(other);
}

// Only while the sphere is the item's own collider; one on a child reports through its relays.
void BaseItemAura::OnTriggerEnter(Collider& other) {
    if (colliderAura && colliderAura->Object() == Object()) AuraEntered(&other);
}

void BaseItemAura::OnTriggerExit(Collider& other) {
    if (colliderAura && colliderAura->Object() == Object()) AuraExited(&other);
}

void BaseItemAura::OnFrame() {
    if (!durationIndicatorCanvas || !durationIndicatorCanvas->IsActiveSelf() || !canvasScript) return;
    // The bar shows the share left: 15 of 60 seconds used gives 0.75. A duration of 0 shows an
    // empty bar and avoids the division.
    canvasScript->UpdateBarFill(duration > 0 ? (duration - currentElapsedDuration) / duration : 0);
}

void BaseItemAura::OpenCanvas() {
    if (useDuration) _canvas.Open(durationIndicatorCanvas, canvasAnim);
}

void BaseItemAura::HideCanvas() {
    _canvas.Hide(durationIndicatorCanvas);
}

void BaseItemAura::Hovered() {
    if (isActive) OpenCanvas();
}

void BaseItemAura::Unhovered() {
    if (isActive) _canvas.CloseLater(*this, durationIndicatorCanvas, canvasAnim, canvasAutoCloseDelay);
}

std::string BaseItemAura::GetItemProperties() const {
    // The number stored is time used, not time left: "True|12.5" with a duration of 60 leaves 47.5
    // seconds.
    return AuraProperties::Write(isActive, currentElapsedDuration);
}

void BaseItemAura::SetItemProperties(const std::string& properties) {
    const auto read = AuraProperties::Read(properties);
    if (!read) return;
    // The time is set before the start, which is not forced and therefore keeps it. A record that
    // is off restores the time alone.
    SetElapsedDuration(read->number);
    if (read->on) ItemAuraStart(false, true);
}

}  // namespace pundo
