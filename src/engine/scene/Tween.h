#pragma once

#include <cstdint>

#include "engine/core/Callback.h"
#include "engine/core/Color.h"
#include "engine/core/Curve.h"
#include "engine/core/Easing.h"
#include "engine/core/Math.h"

namespace pundo {

class SceneObject;

// A value that changes over time, or a delayed call. The Tween itself is only an id: keep it to cancel the tween
// later, and a default or stale one is harmless. A tween runs on while its object is inactive and dies with it.
//
//     Tween::Scale(Object(), Vec3(1), 0.3f).With(Ease::OutBack).RealTime().OnComplete({this, &Panel::Opened});
class Tween {
public:
    // Each starts from the value that the object has when the tween begins to move, after its delay.
    static Tween Move(Ref<SceneObject> object, Vec3 to, float seconds);
    static Tween MoveLocal(Ref<SceneObject> object, Vec3 to, float seconds);
    static Tween Scale(Ref<SceneObject> object, Vec3 to, float seconds);
    // Each Euler angle takes its shortest way.
    static Tween Rotate(Ref<SceneObject> object, Vec3 toEuler, float seconds);
    static Tween RotateLocal(Ref<SceneObject> object, Vec3 toEuler, float seconds);
    // Turns about one of the object's own axes, by any number of degrees.
    static Tween Spin(Ref<SceneObject> object, Vec3 axis, float degrees, float seconds);

    // The object only owns the tween. One that is given none survives scene loads.
    static Tween Value(Ref<SceneObject> owner, float from, float to, float seconds, Callback<float> apply);
    static Tween Value(Ref<SceneObject> owner, Vec2 from, Vec2 to, float seconds, Callback<Vec2> apply);
    static Tween Value(Ref<SceneObject> owner, Vec3 from, Vec3 to, float seconds, Callback<Vec3> apply);
    static Tween Value(Ref<SceneObject> owner, Color from, Color to, float seconds, Callback<Color> apply);
    static Tween Delay(Ref<SceneObject> owner, float seconds, Callback<> call);

    // Cancels all of an object's tweens and delayed calls.
    static void CancelAll(Ref<SceneObject> object, bool runCompletions = false);
    static bool AnyOn(Ref<SceneObject> object);

    Tween With(Ease ease) const;
    Tween With(const Curve& curve) const;
    Tween After(float delaySeconds) const;
    Tween RealTime(bool ignoreTimeScale = true) const;
    // Plays that many times in all; for ever by default.
    Tween Loop(int count = -1) const;
    // Goes there and back that many times; for ever by default.
    Tween PingPong(int count = -1) const;
    Tween OnStart(Callback<> call) const;
    // Gets the eased progress.
    Tween OnUpdate(Callback<float> call) const;
    Tween OnComplete(Callback<> call) const;

    bool IsRunning() const;
    void Cancel(bool runCompletion = false) const;
    void SetPaused(bool paused) const;

    std::uint64_t id = 0;
};

}  // namespace pundo
