#pragma once

#include "engine/scene/Component.h"

namespace pundo {

// Lets a drag slide its object within bounds, and glide on after the release.
class CameraPanningController : public Component {
public:
    static void Describe(Type<CameraPanningController>& type);

    bool EnablePanning = false;
    Event<> OnPanningStart;
    Event<> OnPanning;
    Event<> OnPanningEnd;

private:
    void OnFrame() override;
    void ReadTouch();
    void Drag(Vec2 position);
    void Glide();
    void MoveBy(Vec2 offset);

    bool enableX = true;
    bool enableY = true;
    float dragSensitivity = 1;  // times the finger's movement in pixels
    float maxSpeed = 25;        // local units in a frame
    float inertiaDamping = 5;   // the share of the speed lost in a second
    float swipeThreshold = 5;   // pixels
    Vec2 minBounds{0};
    Vec2 maxBounds{0};

    Vec2 _startInputPos{0};
    Vec2 _lastInputPos{0};
    Vec2 _velocity{0};
    bool _isDragging = false;
    bool _isPanning = false;
};

}  // namespace pundo
