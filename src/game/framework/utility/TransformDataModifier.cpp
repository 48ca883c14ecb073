/*
 * Applies a change set in data to an object's position, rotation and scale, each with its own
 * mode, axes and value. SetTransform reads the current vector, lets Modified work out the new one
 * and writes it back; a part whose mode is None is neither read nor written.
 */
#include "game/framework/utility/TransformDataModifier.h"

#include "engine/scene/Component.h"

namespace pundo {
namespace {

// Expects Replace or Add: any mode but Add replaces, so None has to be sorted out by the caller.
// Adding (10, 10, 10) to (1, 2, 3) on X and Z gives (11, 2, 13).
Vec3 Modified(Vec3 current, ValueModifierEnum modifier, TransformDataModifier::Axes axes, Vec3 value) {
    for (int axis = 0; axis < Vec3::length(); ++axis) {
        // The shift turns the indices 0, 1 and 2 into 1, 2 and 4, the values of X, Y and Z in
        // Vector3ChangeEnum.
        if (!axes.Has(static_cast<Vector3ChangeEnum>(1 << axis))) continue;
        current[axis] = modifier == ValueModifierEnum::Add ? current[axis] + value[axis] : value[axis];
    }
    return current;
}

}  // namespace

void TransformDataModifier::Describe(Type<TransformDataModifier>& type) {
    type.Field("positionModifier", &TransformDataModifier::_positionModifier);
    type.Field("positionChange", &TransformDataModifier::_positionChange);
    type.Field("positionValue", &TransformDataModifier::_positionValue);
    type.Field("rotationModifier", &TransformDataModifier::_rotationModifier);
    type.Field("rotationChange", &TransformDataModifier::_rotationChange);
    type.Field("rotationValue", &TransformDataModifier::_rotationValue);
    type.Field("scaleModifier", &TransformDataModifier::_scaleModifier);
    type.Field("scaleChange", &TransformDataModifier::_scaleChange);
    type.Field("scaleValue", &TransformDataModifier::_scaleValue);
}

// Calling this again repeats an Add on top of the last result, while a Replace gives the same
// vector each time.
void TransformDataModifier::SetTransform(SceneObject& object, bool isWorldPos, bool isWorldRot) const {
    if (_positionModifier != ValueModifierEnum::None) {
        // Reading and writing use the same space; a mix would shift an object whose parent is not
        // at the origin.
        const Vec3 current = isWorldPos ? object.Position() : object.LocalPosition();
        const Vec3 position = Modified(current, _positionModifier, _positionChange, _positionValue);
        isWorldPos ? object.SetPosition(position) : object.SetLocalPosition(position);
    }
    if (_rotationModifier != ValueModifierEnum::None) {
        const Vec3 current = isWorldRot ? object.Euler() : object.LocalEuler();
        const Vec3 angles = Modified(current, _rotationModifier, _rotationChange, _rotationValue);
        isWorldRot ? object.SetEuler(angles) : object.SetLocalEuler(angles);
    }
    if (_scaleModifier != ValueModifierEnum::None) {
        // Scale is changed in local space whatever the two flags say.
        object.SetLocalScale(Modified(object.LocalScale(), _scaleModifier, _scaleChange, _scaleValue));
    }
}

}  // namespace pundo
