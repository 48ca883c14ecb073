/*
 * Turns touch movement into rotation of the target object, frame by frame.
 */
#include "game/items/inspection/ItemInspectRotator.h"

#include "engine/core/Time.h"
#include "engine/data/Type.h"
#include "engine/input/Input.h"

namespace pundo {

void ItemInspectRotator::Describe(Type<ItemInspectRotator>& type) {
    type.Field("rotationSpeed", &ItemInspectRotator::rotationSpeed);
    type.Field("invertX", &ItemInspectRotator::invertX);
    type.Field("invertY", &ItemInspectRotator::invertY);
}

void ItemInspectRotator::OnFrame() {
    const std::span<const Touch> touches = World<Input>().Touches();
    // Only the first touch counts, and only in frames where it moved.
    if (_targetObject && !touches.empty() && touches.front().stage == TouchStage::Moved) {
        ApplyRotation(touches.front().delta);
    }
}

void ItemInspectRotator::ApplyRotation(Vec2 delta) {
    // At speed 5, a 10 pixel move in a 0.02 second frame gives 10 * 5 * 0.02 = 1 degree.
    const Vec2 degrees = delta * Vec2(invertX ? -1 : 1, invertY ? -1 : 1) * rotationSpeed * Time::Delta();
    // The horizontal turn is multiplied on the left, so it goes about the world's up axis; the
    // vertical one on the right goes about the object's own right axis.
    _targetObject->SetRotation(AngleAxis(degrees.x, kUp) * _targetObject->Rotation() * AngleAxis(degrees.y, kRight));
}

}  // namespace pundo
