/*
 * Holds a change to an object's transform as plain data: for each of the three parts a mode, the
 * axes it touches and a value.
 */
#pragma once

#include "engine/core/Math.h"
#include "game/framework/utility/Flags.h"

namespace pundo {

class SceneObject;
template <class T>
class Type;

enum class ValueModifierEnum { None, Replace, Add };
// Single bits, as Flags joins them with or: X and Z together are 5.
enum class Vector3ChangeEnum { X = 1, Y = 2, Z = 4 };

// A change to an object's position, rotation and scale, axis by axis.
struct TransformDataModifier {
    using Axes = Flags<Vector3ChangeEnum>;
    static constexpr Axes DEFAULT_VECTOR3_CHANGE{Vector3ChangeEnum::X, Vector3ChangeEnum::Y, Vector3ChangeEnum::Z};

    static void Describe(Type<TransformDataModifier>& type);

    void SetTransform(SceneObject& object, bool isWorldPos, bool isWorldRot) const;

    // None leaves the position alone, even though all axes are chosen by default.
    ValueModifierEnum _positionModifier = ValueModifierEnum::None;
    Axes _positionChange = DEFAULT_VECTOR3_CHANGE;
    Vec3 _positionValue{0};
    ValueModifierEnum _rotationModifier = ValueModifierEnum::None;
    Axes _rotationChange = DEFAULT_VECTOR3_CHANGE;
    Vec3 _rotationValue{0};  // Euler angles
    ValueModifierEnum _scaleModifier = ValueModifierEnum::None;
    Axes _scaleChange = DEFAULT_VECTOR3_CHANGE;
    // One and not zero, so a Replace with no value given sets the normal scale instead of
    // flattening the object.
    Vec3 _scaleValue{1};
};

}  // namespace pundo
