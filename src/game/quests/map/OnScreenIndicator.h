#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace pundo {

class Graphic;
class Rect;
class Text;

// Keeps a pointer on the HUD over its object for as long as that is active. When the object is out of view, the pointer
// waits on a ring around the crosshair, with an arrow that shows which way to turn.
class OnScreenIndicator : public Component {
public:
    static void Describe(Type<OnScreenIndicator>& type);

    Color TargetColor() const { return targetColor; }
    void SetTargetColor(Color color);

    Vec3 offsetPos{0};  // metres from the object

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame() override;
    // Moves the pointer, given from the window's middle in canvas units, off every part of the HUD that it would cover,
    // and off the signs that stand in the world about the place it points to.
    Vec2 KeptClear(Vec2 offset, Vec3 target);
    Vec3 Target() const { return Position() + offsetPos; }
    // True while the other marker points at the same place, so that one place has one marker.
    bool GivesWay() const;

    Ref<Rect> pointer;       // anchored at the middle of the window
    Ref<SceneObject> arrow;  // points up when it is not turned
    Ref<Text> distanceText;
    std::vector<Ref<Graphic>> tinted;
    std::vector<Ref<Rect>> keepClearOf;  // the HUD's regions, which the pointer never hides behind nor covers
    float signsWithin = 2.5f;            // metres from its target within which a sign in the world is kept clear of
    Vec2 ring{0.4f, 0.6f};  // its radii, as parts of the way to the window's edges; clear of the HUD's corners
    float standOff = 30;    // canvas units that the pointer floats above a target in view
    Color targetColor;
    Ref<OnScreenIndicator> givesWayTo;  // the marker that alone shows over a place that both point at
    float samePlaceWithin = 1.5f;       // metres between the two targets
};

}  // namespace pundo
