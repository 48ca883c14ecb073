/*
 * Builds the functions that make up each kind of tween and registers them with the TweenScheduler,
 * which calls `begin` once after the delay and then `apply` with the eased progress. Tweens of an
 * object's own properties go through FromCurrent, which reads the starting value in `begin`; the
 * Value tweens are given both ends and go through Blend. The chained settings look the tween up by
 * its id through Adjust, so they do nothing once it has ended.
 */
#include "engine/scene/Tween.h"

#include "engine/core/World.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TweenScheduler.h"

namespace pundo {
namespace {

RunningTween& Start(const Ref<SceneObject>& owner, float seconds) {
    return World<TweenScheduler>().Start(owner.GetHandle(), seconds);
}

// Exact at both ends, whatever the rounding in between.
template <class T>
T Between(T from, T to, float t) {
    // Unclamped, because an ease may overshoot: from 0 to 10, a t of 1.1 gives 11.
    return t == 1 ? to : LerpUnclamped(from, to, t);
}

// Tweens something of an object from the value it has when the tween begins.
template <class T, class Write>
Tween FromCurrent(Ref<SceneObject> object, T (SceneObject::*read)() const, float seconds, Write write) {
    // The default Tween has id 0, which the scheduler never gives out, so calls chained to it do
    // nothing.
    if (!object) return {};
    RunningTween& tween = Start(object, seconds);
    // Capturing the tween by reference works because the scheduler keeps each one at a fixed
    // address, and `begin` lives inside it.
    tween.begin = [&tween, object, read, write] {
        tween.apply = [object, write, from = (*object.*read)()](float t) { write(*object, from, t); };
    };
    return {tween.id};
}

using Reader = Vec3 (SceneObject::*)() const;
using Writer = void (SceneObject::*)(Vec3);

Tween Slide(Ref<SceneObject> object, Reader read, Writer write, Vec3 to, float seconds) {
    return FromCurrent(object, read, seconds,
                       [=](SceneObject& target, Vec3 from, float t) { (target.*write)(Between(from, to, t)); });
}

Tween Turn(Ref<SceneObject> object, Reader read, Writer write, Vec3 to, float seconds) {
    return FromCurrent(object, read, seconds, [=](SceneObject& target, Vec3 from, float t) {
        // From 350 to 10 the turn is +20, not -340. The sum would end at 370, so at t = 1 the
        // target angle itself is written.
        const Vec3 turn{DeltaAngle(from.x, to.x), DeltaAngle(from.y, to.y), DeltaAngle(from.z, to.z)};
        (target.*write)(t == 1 ? to : from + turn * t);
    });
}

template <class T>
Tween Blend(const Ref<SceneObject>& owner, T from, T to, float seconds, Callback<T> apply) {
    // Unlike FromCurrent, accepts an empty owner, since the object is not what changes.
    RunningTween& tween = Start(owner, seconds);
    tween.apply = [=](float t) { apply(Between(from, to, t)); };
    return {tween.id};
}

template <class Change>
Tween Adjust(Tween tween, Change change) {
    // A tween that is gone is passed over, and its id is still returned so that the chain can go
    // on.
    if (RunningTween* running = World<TweenScheduler>().Find(tween)) change(*running);
    return tween;
}

}  // namespace

Tween Tween::Move(Ref<SceneObject> object, Vec3 to, float seconds) {
    return Slide(object, &SceneObject::Position, &SceneObject::SetPosition, to, seconds);
}

Tween Tween::MoveLocal(Ref<SceneObject> object, Vec3 to, float seconds) {
    return Slide(object, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition, to, seconds);
}

Tween Tween::Scale(Ref<SceneObject> object, Vec3 to, float seconds) {
    return Slide(object, &SceneObject::LocalScale, &SceneObject::SetLocalScale, to, seconds);
}

Tween Tween::Rotate(Ref<SceneObject> object, Vec3 toEuler, float seconds) {
    return Turn(object, &SceneObject::Euler, &SceneObject::SetEuler, toEuler, seconds);
}

Tween Tween::RotateLocal(Ref<SceneObject> object, Vec3 toEuler, float seconds) {
    return Turn(object, &SceneObject::LocalEuler, &SceneObject::SetLocalEuler, toEuler, seconds);
}

Tween Tween::Spin(Ref<SceneObject> object, Vec3 axis, float degrees, float seconds) {
    // Scales the angle instead of blending two rotations, so 720 degrees really are two turns: at
    // t = 0.25 it stands at 180. Multiplying on the right makes the axis the object's own.
    return FromCurrent(object, &SceneObject::LocalRotation, seconds, [=](SceneObject& target, Quat from, float t) {
        target.SetLocalRotation(from * AngleAxis(degrees * t, axis));
    });
}

Tween Tween::Value(Ref<SceneObject> owner, float from, float to, float seconds, Callback<float> apply) {
    return Blend(owner, from, to, seconds, apply);
}

Tween Tween::Value(Ref<SceneObject> owner, Vec2 from, Vec2 to, float seconds, Callback<Vec2> apply) {
    return Blend(owner, from, to, seconds, apply);
}

Tween Tween::Value(Ref<SceneObject> owner, Vec3 from, Vec3 to, float seconds, Callback<Vec3> apply) {
    return Blend(owner, from, to, seconds, apply);
}

Tween Tween::Value(Ref<SceneObject> owner, Color from, Color to, float seconds, Callback<Color> apply) {
    // Blends the four channels as a plain vector and turns each step back into a Color for the
    // caller.
    return Blend<Vec4>(owner, from.ToVec4(), to.ToVec4(), seconds,
                       Unowned([apply](Vec4 channels) { apply(Color::FromVec4(channels)); }));
}

Tween Tween::Delay(Ref<SceneObject> owner, float seconds, Callback<> call) {
    return Tween{Start(owner, seconds).id}.OnComplete(call);
}

void Tween::CancelAll(Ref<SceneObject> object, bool runCompletions) {
    // The list is made beforehand, so tweens started by a completion are left running, and End
    // ignores those that a completion has already ended.
    for (RunningTween* tween : World<TweenScheduler>().FindAll(object.GetHandle())) tween->End(runCompletions);
}

bool Tween::AnyOn(Ref<SceneObject> object) {
    return !World<TweenScheduler>().FindAll(object.GetHandle()).empty();
}

Tween Tween::With(Ease ease) const {
    return Adjust(*this, [&](RunningTween& tween) { tween.ease = ease; });
}

Tween Tween::With(const Curve& curve) const {
    // Once set, a curve wins over an Ease, even one set later.
    return curve.keys.empty() ? *this : Adjust(*this, [&](RunningTween& tween) { tween.curve = curve; });
}

Tween Tween::After(float delaySeconds) const {
    // The delay is negative elapsed time: After(2) starts at -2 and the tween begins at 0. On a
    // tween under way this discards its progress.
    return Adjust(*this, [&](RunningTween& tween) { tween.elapsed = delaySeconds > 0 ? -delaySeconds : 0; });
}

Tween Tween::RealTime(bool ignoreTimeScale) const {
    return Adjust(*this, [&](RunningTween& tween) { tween.realTime = ignoreTimeScale; });
}

Tween Tween::Loop(int count) const {
    // A negative count never reaches 0 and so runs for ever; 0 plays once, as 1 does.
    return Adjust(*this, [&](RunningTween& tween) { tween.runsLeft = count; });
}

Tween Tween::PingPong(int count) const {
    // There and back are two runs, so 3 becomes 6; the default -1 becomes -2, still endless.
    return Adjust(Loop(count * 2), [](RunningTween& tween) { tween.pingPong = true; });
}

Tween Tween::OnStart(Callback<> call) const {
    return Adjust(*this, [&](RunningTween& tween) { tween.onStart = call; });
}

Tween Tween::OnUpdate(Callback<float> call) const {
    return Adjust(*this, [&](RunningTween& tween) { tween.onUpdate = call; });
}

Tween Tween::OnComplete(Callback<> call) const {
    return Adjust(*this, [&](RunningTween& tween) { tween.onComplete = call; });
}

bool Tween::IsRunning() const {
    return World<TweenScheduler>().Find(*this) != nullptr;
}

void Tween::Cancel(bool runCompletion) const {
    // Only marks the tween as ended. It is freed by a later sweep in Run, so its own callbacks can
    // cancel it.
    Adjust(*this, [&](RunningTween& tween) { tween.End(runCompletion); });
}

void Tween::SetPaused(bool paused) const {
    Adjust(*this, [&](RunningTween& tween) { tween.paused = paused; });
}

}  // namespace pundo
