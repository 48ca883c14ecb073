#pragma once

#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"

// Small helpers for lists, vectors and object trees.
namespace pundo {

class SceneObject;

struct CoreExtension {
    // Throws on an empty list.
    template <class List>
    static auto GetRandomItem(const List& list) {
        return Random::Pick(list);
    }

    template <class List>
    static void Shuffle(List& list) {
        Random::Shuffle(list);
    }
};

enum class Vector3Axis { X, Y, Z };

struct Vector3Extensions {
    static float DistanceIgnoreAxis(Vec3 a, Vec3 b, Vector3Axis ignoreAxis);
};

struct VectorExtensions {
    // Both ends are included.
    static float RandomRange(Vec2 range);
    static int RandomRange(glm::ivec2 range, bool yInclusive);
};

// Walks what lies below an object, depth first. It leaves out see-through effects and, with ignoreTag, the parts
// that keep their layer when the object is picked up, each with all that is below it.
struct TransformExtensions {
    static void GetAllTransformChildren(const SceneObject& root, std::vector<Ref<SceneObject>>& list, bool ignoreTag);
    static void GetAllTransformChildrenAction(const SceneObject& root, const Callback<SceneObject&>& action,
                                              bool ignoreTag);
};

// The value at time t of a motion that starts at b, changes by c and lasts d.
struct EasingAnimationEquations {
    static double CubicEaseOut(double t, double b, double c, double d);
    static double CubicEaseIn(double t, double b, double c, double d);
};

}  // namespace pundo
