/*
 * Implements stateless helpers for distances, random ranges, tree walks and easing.
 * GetAllTransformChildren only supplies an action that collects; the recursion and its exclusions
 * sit in GetAllTransformChildrenAction.
 */
#include "game/framework/utility/Extensions.h"

#include "engine/scene/Layers.h"
#include "engine/scene/SceneObject.h"

namespace pundo {

float Vector3Extensions::DistanceIgnoreAxis(Vec3 a, Vec3 b, Vector3Axis ignoreAxis) {
    Vec3 offset = a - b;
    const int axis = static_cast<int>(ignoreAxis);
    // An offset of (-3, -4, -4) with Y ignored becomes (-3, 0, -4), so the distance is 5. A value
    // outside the enum leaves all three axes in.
    if (axis >= 0 && axis < Vec3::length()) offset[axis] = 0;
    return Length(offset);
}

float VectorExtensions::RandomRange(Vec2 range) {
    return Random::Real(range);
}

int VectorExtensions::RandomRange(glm::ivec2 range, bool yInclusive) {
    return Random::Int(range.x, yInclusive ? range.y + 1 : range.y);
}

void TransformExtensions::GetAllTransformChildren(const SceneObject& root, std::vector<Ref<SceneObject>>& list,
                                                  bool ignoreTag) {
    // Found objects go after whatever the list already holds, and root itself is not among them.
    GetAllTransformChildrenAction(root, Unowned([&list](SceneObject& child) { list.emplace_back(child); }), ignoreTag);
}

void TransformExtensions::GetAllTransformChildrenAction(const SceneObject& root, const Callback<SceneObject&>& action,
                                                        bool ignoreTag) {
    const int effectsLayer = Layers::Find("TransparentFX");
    for (const Ref<SceneObject>& child : root.Children()) {
        if (ignoreTag && child->Tag() == "IgnoreChangeLayerPickable") continue;
        if (child->Layer() == effectsLayer) continue;
        action(*child);
        GetAllTransformChildrenAction(*child, action, ignoreTag);
    }
}

double EasingAnimationEquations::CubicEaseOut(double t, double b, double c, double d) {
    // At t = 0 left is -1 and the result is b; at t = d it is 0 and the result is b + c. Half way,
    // with b = 0 and c = 8, the value is already 7, against 1 for CubicEaseIn. d must not be zero.
    const double left = t / d - 1;
    return c * (left * left * left + 1) + b;
}

double EasingAnimationEquations::CubicEaseIn(double t, double b, double c, double d) {
    const double done = t / d;
    return c * done * done * done + b;
}

}  // namespace pundo
