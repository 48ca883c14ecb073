#pragma once

#include <vector>

#include "engine/input/Touch.h"
#include "engine/ui/events/PointerEvent.h"

namespace pundo {

// Turns what the mouse, the fingers and the gamepad's pointer do into events for the objects under them.
class PointerRouter {
public:
    void Update();
    // Tells the objects that come to be hovered, and those that cease to be.
    void Hover(Ref<SceneObject> object);

    // What lies under the first finger or the free pointer.
    Ref<SceneObject> Hovered() const { return hovered; }
    bool IsOverUi() const { return overUi; }

private:
    struct Press {
        PointerEvent event;
        Ref<SceneObject> first;     // what it came down on
        Ref<SceneObject> receiver;  // empty once the press has been called off
        bool dragDecided = false;
    };

    Ref<SceneObject> Look(Vec2 position);
    void FollowTouch(const Touch& touch);
    void FollowButton(MouseButton button);
    void Begin(int pointerId, MouseButton button, Vec2 position);
    void Move(Press& press, Vec2 position);
    void DecideDrag(Press& press);
    void End(Press press, bool cancelled);
    std::vector<Press>::iterator Find(int pointerId, MouseButton button);

    std::vector<Press> presses;
    Ref<SceneObject> hovered;
    std::vector<Ref<SceneObject>> entered;  // the hovered object and those above it
    bool overUi = false;
};

}  // namespace pundo
