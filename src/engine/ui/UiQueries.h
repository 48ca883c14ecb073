#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Area.h"

namespace pundo {

class SceneObject;
class Text;
class Widget;

// A text that is on the screen now.
struct VisibleText {
    Ref<Text> component;
    std::string text;     // without its tags
    Area screenArea;      // of its lines, in window pixels
    bool cutOff = false;  // too large for its rectangle, or partly outside the window or a clip that does not scroll
};

// Questions about the UI as a whole. They need no window. Points are window pixels from the bottom left.
struct Ui {
    // Whether the mouse, a finger or the gamepad's pointer is over something that catches it.
    static bool IsPointerOverUi();
    // The topmost UI object that catches a pointer at that point.
    static Ref<SceneObject> ObjectAt(Vec2 screenPoint);
    // A point at which a press reaches the object, be it UI or a collider; none when it is hidden or covered.
    static std::optional<Vec2> PressPoint(SceneObject& object);
    // Scrolls the lists that the object is in until it shows.
    static void Reveal(SceneObject& object);

    // On the screen canvases, from back to front, and then on the world canvases that the main camera sees.
    static std::vector<VisibleText> VisibleTexts();

    static Ref<Widget> Focused();
    static void ClearFocus();
    // The widgets that the focus can come to now.
    static std::vector<Ref<Widget>> FocusableWidgets();
    // Where a step of the d-pad leads from a widget.
    static Ref<Widget> Neighbour(Widget& from, glm::ivec2 direction);
};

}  // namespace pundo
