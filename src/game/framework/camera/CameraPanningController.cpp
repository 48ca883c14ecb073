/*
 * Turns the first touch into movement of the object, in the order press, drag, release and glide.
 * ReadTouch keeps the state of the gesture and passes movement to Drag, which stores the last step
 * as _velocity; once the finger is up, Glide repeats that step ever more weakly. Both move through
 * MoveBy, so the bounds hold in either case.
 */
#include "game/framework/camera/CameraPanningController.h"

#include "engine/input/Input.h"
#include "engine/ui/UiQueries.h"

namespace pundo {

void CameraPanningController::Describe(Type<CameraPanningController>& type) {
    using Self = CameraPanningController;
    type.Field("EnablePanning", &Self::EnablePanning);
    type.Field("enableX", &Self::enableX);
    type.Field("enableY", &Self::enableY);
    type.Field("dragSensitivity", &Self::dragSensitivity);
    type.Field("maxSpeed", &Self::maxSpeed);
    type.Field("inertiaDamping", &Self::inertiaDamping);
    type.Field("swipeThreshold", &Self::swipeThreshold);
    type.Field("minBounds", &Self::minBounds);
    type.Field("maxBounds", &Self::maxBounds);
    type.Field("OnPanningStart", &Self::OnPanningStart);
    type.Field("OnPanning", &Self::OnPanning);
    type.Field("OnPanningEnd", &Self::OnPanningEnd);
    type.Operation("SetEnablePanning", [](Self& self, bool on) { self.EnablePanning = on; });
}

void CameraPanningController::OnFrame() {
    if (!EnablePanning) return;
    if (!Ui::IsPointerOverUi()) ReadTouch();
    // This is checked after the touch is read, so the glide begins in the very frame of the
    // release.
    if (!_isDragging) Glide();
}

void CameraPanningController::ReadTouch() {
    const std::span<const Touch> touches = World<Input>().Touches();
    if (touches.empty()) return;
    const Touch touch = touches.front();
    if (touch.stage == TouchStage::Began) {
        _startInputPos = _lastInputPos = touch.position;
        _isDragging = true;
        _isPanning = false;
    } else if (_isDragging && touch.IsDown()) {
        Drag(touch.position);
    } else if (_isDragging) {
        // A tap that never passed the threshold raises no end, just as it raised no start.
        if (_isPanning) OnPanningEnd.Raise();
        _isDragging = _isPanning = false;
    }
}

void CameraPanningController::Drag(Vec2 position) {
    if (!_isPanning && Distance(_startInputPos, position) >= swipeThreshold) {
        _isPanning = true;
        OnPanningStart.Raise();
    }
    if (_isPanning) {
        // At sensitivity 1 and a 0.02 second frame, 10 pixels give a step of 20. A disabled axis
        // is multiplied by 0 before the length is limited, so it takes no share of maxSpeed.
        const Vec2 pull = (position - _lastInputPos) * dragSensitivity * Time::Delta() * 100.0f;
        _velocity = ClampLength(pull * Vec2(enableX, enableY), maxSpeed);
        MoveBy(_velocity);
        OnPanning.Raise();
    }
    // This is updated below the threshold too; otherwise the object would jump by the whole
    // distance so far when panning starts.
    _lastInputPos = position;
}

void CameraPanningController::Glide() {
    if (Length(_velocity) <= 0.01f) {
        _velocity = Vec2(0);
        return;
    }
    // With damping 5 and a 0.02 second frame, 0.9 of the step remains. The clamp stops frames
    // longer than 0.2 seconds from turning the movement backwards.
    _velocity *= 1 - Clamp01(inertiaDamping * Time::Delta());
    MoveBy(_velocity);
}

void CameraPanningController::MoveBy(Vec2 offset) {
    const Vec3 from = Object()->LocalPosition();
    // Each axis is limited by itself and z is kept. With both bounds left at zero, a move puts x
    // and y at 0.
    Object()->SetLocalPosition({Clamp(from.x + offset.x, minBounds.x, maxBounds.x),
                                Clamp(from.y + offset.y, minBounds.y, maxBounds.y), from.z});
}

}  // namespace pundo
