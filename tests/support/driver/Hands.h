#pragma once

#include <memory>
#include <stdexcept>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/input/Control.h"

namespace pundo {

class SceneObject;
class TestApp;

enum class Scheme { KeyboardAndMouse, Touch, Gamepad };

// Something that a player could not have done. It ends the test.
class DriverError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

// What a player's hands do on one kind of device. They send device reports and nothing else.
class Hands {
public:
    static std::unique_ptr<Hands> For(Scheme scheme, TestApp& app);

    explicit Hands(TestApp& app) : app(app) {}
    virtual ~Hands() = default;

    virtual void SetAction(std::string_view action, bool down) = 0;
    // Walks in a direction relative to the view (y is ahead) until told otherwise. Zero stops.
    virtual void Move(Vec2 direction, bool sprint) = 0;
    // One frame's effort towards turning by these degrees, to the right and up. Zero lets go.
    virtual void Turn(Vec2 degrees) = 0;

    virtual void PointAt(Vec2 screenPoint) = 0;
    virtual void SetPointer(bool down) = 0;
    // Presses an object that shows at that point.
    virtual void Tap(SceneObject& object, Vec2 screenPoint);
    void Click();
    void PressControl(Control control);
    void HoldControl(Control control, bool down) { SetControl(control, down); }

protected:
    static void SetControl(Control control, bool down);
    // The control that the action has on the device now.
    static Control BoundControl(std::string_view action, InputDevice device);

    TestApp& app;
};

}  // namespace pundo
