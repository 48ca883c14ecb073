/*
 * Turns a step into tweens on the object: one that writes the blended value, and delays for the
 * start, the change back and the callbacks. ReadValue and WriteValue know where each kind of value
 * lives, and the rest handles it as a plain Vec4. The target is settled when the step is asked
 * for, but the tween reads its start only once the delay is over. Old tweens have to be cancelled
 * before any of this, since CancelAll would take the new ones too.
 */
#include "game/ui/animation/TweenAnimationController.h"

#include "engine/render/Model.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Rect.h"
#include "engine/ui/UiGroup.h"

namespace pundo {
namespace {

constexpr float kChangeBackDelay = 0.1f;  // seconds
// The answer for a missing object or a value that the object does not have; as an alpha it reads
// as 1.
const Vec4 kUnreadable{1};

// Graphic goes before Model here and in WriteColor. With different orders, an object that has both
// would have its colour read from one and written to the other.
std::optional<Color> ReadColor(const SceneObject& object) {
    if (const auto graphic = object.Get<Graphic>()) return graphic->GetColor();
    if (const auto model = object.Get<Model>()) return model->Tint();
    return std::nullopt;
}

void WriteColor(SceneObject& object, Color color) {
    if (const auto graphic = object.Get<Graphic>()) {
        graphic->SetColor(color);
    } else if (const auto model = object.Get<Model>()) {
        model->SetTint(color);
    }
}

// The choices must match those of WriteValue: Rect before the local position, and UiGroup before
// the colour. Unused components are 0, and an alpha sits in x.
Vec4 ReadValue(const SceneObject& object, AnimationType type) {
    switch (type) {
        case AnimationType::LocalMovement:
            if (const auto rect = object.Get<Rect>()) return {rect->Offset(), 0, 0};
            return {object.LocalPosition(), 0};
        case AnimationType::LocalRotate: return {object.LocalEuler(), 0};
        case AnimationType::Scale: return {object.LocalScale(), 0};
        case AnimationType::Alpha:
            if (const auto group = object.Get<UiGroup>()) return {group->Alpha(), 0, 0, 0};
            if (const auto color = ReadColor(object)) return {color->a, 0, 0, 0};
            Log::Warning("No available alpha in '{}' to be change", object.Name());
            break;
        case AnimationType::Color:
            if (const auto color = ReadColor(object)) return color->ToVec4();
            Log::Warning("No available color in '{}' to be change", object.Name());
            break;
        case AnimationType::None: break;
    }
    return kUnreadable;
}

void WriteValue(SceneObject& object, AnimationType type, Vec4 value) {
    switch (type) {
        case AnimationType::LocalMovement:
            if (const auto rect = object.Get<Rect>()) return rect->SetOffset(Vec2(value));
            return object.SetLocalPosition(Vec3(value));
        case AnimationType::LocalRotate: return object.SetLocalEuler(Vec3(value));
        case AnimationType::Scale: return object.SetLocalScale(Vec3(value));
        case AnimationType::Alpha:
            if (const auto group = object.Get<UiGroup>()) return group->SetAlpha(value.x);
            // The colour is read afresh at each write, so that changes made meanwhile to its red,
            // green and blue stand.
            if (const auto color = ReadColor(object)) WriteColor(object, color->WithAlpha(value.x));
            return;
        case AnimationType::Color: return WriteColor(object, Color::FromVec4(value));
        case AnimationType::None: return;
    }
}

// Has to run before the step's start value is written, because a missing ValueTo and
// IsAddValueFrom both read the object's present value.
Vec4 Target(Ref<SceneObject> object, const TweenAnimationData& step) {
    const Vec4 target = TweenAnimationController::ValueTo(object, step);
    return step.IsAddValueFrom ? ReadValue(*object, step.AnimationTypeEnum) + target : target;
}

void StartTween(Ref<SceneObject> object, const TweenAnimationData& step, Vec4 target) {
    const AnimationType type = step.AnimationTypeEnum;
    // Read when the movement begins, so that a delayed step sets off from wherever the object is
    // by then.
    const Vec4 start = ReadValue(*object, type);
    const auto apply = [=](float progress) { WriteValue(*object, type, LerpUnclamped(start, target, progress)); };
    const Tween tween = Tween::Value(object, 0.0f, 1.0f, step.Duration, {object, apply});
    // The end writes the target itself, so the object arrives exactly there, whatever the easing
    // gave last.
    tween.RealTime(step.IgnoreTimeScale).OnComplete({object, [=] { WriteValue(*object, type, target); }});
    step.Easing == Ease::Curve ? tween.With(step.AnimationCurve) : tween.With(step.Easing);
}

// Delays run on the same clock as the step's tween, so that the callbacks stay in time with the
// movement when the time scale changes.
void Schedule(Ref<SceneObject> object, const TweenAnimationData& step, float seconds, Callback<> call) {
    Tween::Delay(object, seconds, std::move(call)).RealTime(step.IgnoreTimeScale);
}

// Calls back once the step has begun to move; at once when it has no delay, so that no frame is lost.
void AfterStartDelay(Ref<SceneObject> object, const TweenAnimationData& step, Callback<> call) {
    step.StartDelay > 0 ? Schedule(object, step, step.StartDelay, std::move(call)) : call();
}

}  // namespace

void TweenAnimationController::Animate(Ref<SceneObject> object, const TweenAnimationData& step, bool cancelObj,
                                       bool cancelCallOnComplete) {
    if (!object || step.AnimationTypeEnum == AnimationType::None) return;
    // Cancelled before any value is read, since completions run by cancelCallOnComplete may still
    // write to the object.
    if (cancelObj) Tween::CancelAll(object, cancelCallOnComplete);
    // The order of these two matters. With x at 5, a ValueFrom of 0 and a ValueTo of 3 that is
    // added, the target is 8; read after the start value is written, it would be 3. The 5 is kept
    // in before, for the change back.
    const Vec4 target = Target(object, step);
    const Vec4 before = ChangeObjValueFrom(object, step);

    // Capturing by value copies the step, so the caller's own need not outlive the delay.
    AfterStartDelay(object, step, {object, [=] { StartTween(object, step, target); }});
    if (step.ChangeBackToOrigValue) {
        // With a delay of 0.5 and a duration of 1 this comes at 1.6 seconds; the margin lets the
        // tween write its end first.
        Schedule(object, step, step.StartDelay + step.Duration + kChangeBackDelay,
                 {object, [=, type = step.AnimationTypeEnum] { WriteValue(*object, type, before); }});
    }
}

void TweenAnimationController::AnimateWithEvents(Ref<SceneObject> object, const TweenAnimationData& step,
                                                 AnimationEvents events, bool cancelObj, bool cancelCallOnComplete) {
    // Cancelled before OnInitialize runs, so that tweens started by that callback survive. Animate
    // is called below without cancelObj for the same reason.
    if (object && cancelObj) Tween::CancelAll(object, cancelCallOnComplete);
    // Called even without an object, unlike the other two events.
    events.OnInitialize();
    if (!object) return;
    Animate(object, step);
    // Scheduled last, so that a step which the done callback starts is not overwritten by this one's end.
    if (events.OnStartAnimating) Schedule(object, step, step.StartDelay, std::move(events.OnStartAnimating));
    if (!events.OnDoneAnimating) return;
    // Waits for the delay and then for the duration, as the movement does; a single wait for their
    // sum could end on a different frame.
    AfterStartDelay(object, step,
                    {object, [=, done = events.OnDoneAnimating] { Schedule(object, step, step.Duration, done); }});
}

void TweenAnimationController::InstantChangeValueTo(Ref<SceneObject> object, const TweenAnimationData& step,
                                                    bool cancelObj, bool cancelCallOnComplete) {
    if (!object || step.AnimationTypeEnum == AnimationType::None) return;
    if (cancelObj) Tween::CancelAll(object, cancelCallOnComplete);
    // Ignores ValueFrom and the delay. With IsAddValueFrom each call adds again: from 5 with a
    // ValueTo of 3, to 8 and then to 11.
    WriteValue(*object, step.AnimationTypeEnum, Target(object, step));
}

// Leaves IsAddValueFrom out of account; the addition is made in Target.
Vec4 TweenAnimationController::ValueTo(Ref<SceneObject> object, const TweenAnimationData& step) {
    if (!object) return Vec4(0);
    return step.ValueTo ? step.ValueTo->value : ReadValue(*object, step.AnimationTypeEnum);
}

Vec4 TweenAnimationController::ChangeObjValueFrom(Ref<SceneObject> object, const TweenAnimationData& step,
                                                  bool isChangeObjectValue) {
    if (!object) return kUnreadable;
    const Vec4 present = ReadValue(*object, step.AnimationTypeEnum);
    if (isChangeObjectValue && step.ValueFrom) WriteValue(*object, step.AnimationTypeEnum, step.ValueFrom->value);
    return present;
}

float TweenAnimationController::GetDuration(const TweenAnimationData& step) {
    // Zero and negative durations become a thousandth of a second, so the answer can be divided
    // by.
    return step.Duration > 0 ? step.Duration : 0.001f;
}

}  // namespace pundo
