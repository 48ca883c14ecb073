#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Random.h"
#include "engine/scene/Component.h"

namespace pundo {

class Animator;
class AudioSource;
class RigidBody;

// The small geometric, sound and layer operations of the controller.
struct GameUtils {
    static Vec3 GetClosestPointOnRay(Vec3 point, Vec3 origin, Vec3 direction);
    static Vec3 GetClosestPointOnLine(Vec3 point, Vec3 start, Vec3 end);

    static float Random(float min, float max) { return pundo::Random::Real(min, max); }
    // An empty list gives an empty element.
    template <class T>
    static T Random(const std::vector<T>& list) {
        return list.empty() ? T{} : pundo::Random::Pick(list);
    }

    // Fades the source's volume in a routine of the owner's, and then calls back.
    static RoutineHandle SmoothVolume(Ref<Component> owner, Ref<AudioSource> source, float volume, float time,
                                      Callback<> done = {});
    // Rises from 0 to 1 over the duration.
    static float EaseInOut(float time, float duration);
    static bool IsZero(Vec3 vector) { return Dot(vector, vector) < kNearZero; }
    static bool IsZero(float value) { return std::abs(value) < kNearZero; }
    // Along the chord of this step's turn, so that what rides on the point does not drift outwards.
    static Vec3 GetVelocityAtPoint(const RigidBody& body, Vec3 point);
    static bool HasParameter(const Animator& animator, std::string_view name);
    static bool IsLayer(const SceneObject& object, int layer) { return object.Layer() == layer; }
    static void SetLayer(Ref<SceneObject> object, int layer, bool includeChildren);
    // Drops whole turns first.
    static float ClampAngle(float angle, float min, float max);

    static constexpr float kNearZero = 1e-10f;  // a length too small to divide by
};

}  // namespace pundo
