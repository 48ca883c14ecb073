#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "support/driver/Hands.h"

namespace pundo {

// Where the driver is sent: an active object by name or path, an object or component, or a point in the world.
class Target {
public:
    Target(const char* nameOrPath) : name(nameOrPath) {}
    Target(std::string nameOrPath) : name(std::move(nameOrPath)) {}
    Target(Ref<SceneObject> object) : object(object), name(object->Path()) {}
    template <class T>
    Target(const Ref<T>& component) : Target(component->Object()) {}
    Target(Vec3 point);

    const std::string& Name() const { return name; }
    // Empty for a point, and while there is no such active object.
    Ref<SceneObject> Object() const;
    // Around its collider, else its models, else its place. Throws when the object is missing.
    Bounds Extent() const;

private:
    Ref<SceneObject> object;
    std::optional<Vec3> point;
    std::string name;
};

// Plays the game as a player does, through one kind of device. Every operation steps the application until it is
// done, and throws a DriverError that says why if it cannot be.
class Driver {
public:
    explicit Driver(TestApp& app, Scheme scheme = Scheme::KeyboardAndMouse);

    // Follows the navigation mesh until the target is within that many metres, or as near as the mesh leads.
    void WalkTo(const Target& target, float within = 1.2f, float limitSeconds = 90);
    // Walks blindly in a direction relative to the view; y is ahead.
    void Walk(Vec2 direction, float seconds);
    // Turns the main camera to the target's centre.
    void LookAt(const Target& target);
    // Goes straight at a target that may be on the move, with the eyes on its centre, as over the last steps of a
    // chase, until it is within that many metres. False when it is not by the time limit.
    bool CloseIn(const Target& target, float within, float limitSeconds);
    // Walks there, looks at it and presses the action.
    void Use(const Target& target, std::string_view action = "Interact");

    // Actions go by their names, through whatever key, button or on-screen button they have.
    void Press(std::string_view action);
    void Hold(std::string_view action, float seconds);
    void SetHeld(std::string_view action, bool down);
    // A key or button itself, whatever the scheme.
    void PressControl(Control control);
    void SetControlHeld(Control control, bool down);
    void Type(std::string_view text);

    // Waits until a widget or a collider can be reached, scrolling to it if need be, and presses it.
    void Tap(const Target& target);
    // Presses the topmost text that contains this.
    void TapText(std::string_view part);
    void TapAt(Vec2 screenPoint);
    void Drag(const Target& from, const Target& to);
    void Swipe(Vec2 fromScreenPoint, Vec2 toScreenPoint, float seconds = 0.2f);
    void SetPointerHeld(bool down);

    bool SeesText(std::string_view part) const;
    void WaitForText(std::string_view part, float limitSeconds = 10);
    void WaitUntil(std::string_view what, const std::function<bool()>& condition, float limitSeconds = 10);
    // For what may or may not come: steps until the condition holds, or the seconds have run out. False then.
    bool WaitAtMost(float seconds, const std::function<bool()>& condition);
    void Wait(float seconds);
    // Until the texts on the screen's canvases stand still, the same words two frames running, leaving out those with
    // figures, which may count on: a change of language or of a screen's content has been written out and laid out.
    void WaitForStillTexts(float limitSeconds = 3);
    // Saves build/screenshots/<name>.png.
    void Screenshot(std::string_view name) const;
    // Fails the test for each text on screen that its box cuts off, naming the picture and the text.
    void ExpectNoTextCutOff(std::string_view picture) const;

    bool sprint = false;  // while walking

    // Whether an operation under way holds a key, a button or the pointer down: broken off now, it would leave it so.
    bool IsHoldingDown() const { return !heldActions.empty() || heldControls > 0 || pointerHeld || pressing > 0; }
    // Stops walking and turning, for an operation that was broken off between two frames.
    void LetGo();

private:
    Vec2 WaitForPressPoint(const Target& target);

    TestApp& app;
    std::unique_ptr<Hands> hands;
    std::vector<std::string> heldActions;
    int heldControls = 0;
    bool pointerHeld = false;
    int pressing = 0;  // a press or a tap that goes down and up over some frames
};

// The names of the schemes in the names of parameterised tests.
void PrintTo(Scheme scheme, std::ostream* stream);

}  // namespace pundo
