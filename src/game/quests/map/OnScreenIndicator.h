#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Component.h"

namespace pundo {

class Camera;
class Graphic;
class HudParts;
class Rect;
class Text;
class UiGroup;

// Keeps a pointer on the HUD over its object for as long as that is active. When the object is out of view, the pointer
// waits on a ring around the crosshair, with an arrow that shows which way to turn. It stands above what the place
// itself says, such as a quest giver's mark, and gives way to it where there is no room above.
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
    // and above the signs that stand in the world about the place it points to; none where those leave it no room.
    std::optional<Vec2> KeptClear(Vec2 offset, Vec3 target, bool inView, bool byItsMark);
    Vec3 Target() const { return Position() + offsetPos; }
    // Whether a mark that stands over the place, such as a quest giver's, is shown whole in the window.
    bool IsMarkSeen(Vec3 target, const Camera& camera) const;
    // True while the other marker points at the same place, so that one place has one marker.
    bool GivesWay() const;

    Ref<Rect> pointer;       // anchored at the middle of the window
    Ref<SceneObject> arrow;  // points up when it is not turned
    Ref<Text> distanceText;
    std::vector<Ref<Graphic>> tinted;
    Ref<HudParts> hud;                   // which the pointer never hides behind nor covers
    std::vector<Ref<Rect>> keepClearOf;  // nor these
    float signsWithin = 2.5f;            // metres from its target within which a sign in the world is kept clear of
    float markWithin = 0.5f;             // metres from its target within which a mark stands over the place
    Vec2 ring{0.4f, 0.6f};  // its radii, as parts of the way to the window's edges; clear of the HUD's corners
    float standOff = 30;    // canvas units that the pointer floats above a target in view
    Color targetColor;
    Ref<OnScreenIndicator> givesWayTo;  // the marker that alone shows over a place that both point at
    float samePlaceWithin = 1.5f;       // metres between the two targets
};

}  // namespace pundo
