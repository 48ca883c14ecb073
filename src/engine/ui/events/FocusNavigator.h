#pragma once

#include <vector>

#include "engine/ui/events/PointerEvent.h"

namespace pundo {

class Widget;

// Moves the focus among the widgets that a pointer could reach, and presses the focused one. The focus shows while
// the cursor is free and the player is using a gamepad or the arrow keys.
class FocusNavigator {
public:
    void Update();

    // Empty while the focus does not show.
    Ref<Widget> Focused() const;
    void Focus(Ref<Widget> widget);

    static std::vector<Ref<Widget>> Candidates();
    static Ref<Widget> Neighbour(Widget& from, glm::ivec2 direction);

private:
    bool ShouldShow() const;
    Ref<Widget> ChooseAnew();
    void Step(glm::ivec2 direction);
    void FollowSubmit();

    bool shown = false;
    Ref<Widget> focused;
    std::vector<Ref<Widget>> history;  // oldest first: closing a dialog returns to what opened it
    Ref<SceneObject> lastGroup;        // the list or parent that the focus was in
    Vec2 lastPosition{0};
    Ref<SceneObject> held;
    PointerEvent heldEvent;
};

}  // namespace pundo
