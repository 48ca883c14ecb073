/*
 * Turns what a player's hands would do into reports to the game's input, with one variant each for
 * keyboard and mouse, touch screen and gamepad. Move and Turn make one frame's effort and leave
 * the stepping of an ongoing walk to the caller, while PointAt, Click, PressControl and Tap step
 * the application themselves. Click and the plain Tap rest on PointAt and SetPointer, which each
 * variant supplies. Actions are resolved by name to a bound control or, for touch, to a button on
 * the screen; one that has none throws a DriverError.
 */
#include "support/driver/Hands.h"

#include <fmt/format.h>

#include <optional>

#include "engine/core/World.h"
#include "engine/data/Resources.h"
#include "engine/input/Input.h"
#include "engine/input/InputActionSet.h"
#include "engine/ui/UiQueries.h"
#include "engine/ui/widgets/Slider.h"
#include "engine/ui/widgets/TouchControls.h"
#include "support/TestApp.h"

namespace pundo {
namespace {

constexpr float kWalkingTilt = 0.8f;    // short of the edge, where a stick sprints
constexpr float kPixelsPerDegree = 2;   // few enough not to overshoot at the highest sensitivity
constexpr float kFullTiltDegrees = 10;  // the stick eases off when less than this is left to turn

void Send(device::Report report) {
    World<Input>().Send(std::move(report));
}

const InputAction& ActionNamed(std::string_view name) {
    const InputAction* action = Resources::Load<InputActionSet>("Input/PlayerActions")->FindAction(name);
    if (!action) throw DriverError(fmt::format("there is no action '{}'", name));
    return *action;
}

class KeyboardAndMouseHands : public Hands {
public:
    using Hands::Hands;

    void SetAction(std::string_view action, bool down) override {
        // The keyboard has precedence. An action without a key falls back to the mouse, and one
        // bound to neither throws.
        const Control key = ActionNamed(action).FirstControl(InputDevice::Keyboard);
        SetControl(key ? key : BoundControl(action, InputDevice::Mouse), down);
    }

    void Move(Vec2 direction, bool sprint) override {
        constexpr float kDiagonal = 0.38f;  // the sine of half an eighth of a turn
        for (const InputBinding& binding : ActionNamed("Movement").Bindings()) {
            // How far the direction points this key's way. At 30 degrees right of ahead, (0.5,
            // 0.87), two keys pass the threshold; at 10 degrees, (0.17, 0.98), only the one ahead
            // does.
            const float along = binding.part == BindingPart::Up      ? direction.y
                                : binding.part == BindingPart::Down  ? -direction.y
                                : binding.part == BindingPart::Right ? direction.x
                                                                     : -direction.x;
            // Keys below the threshold are released here too, so a zero direction lets go of them
            // all.
            if (binding.IsPart()) Keep(binding.Effective(), along > kDiagonal);
        }
        Keep(BoundControl("Sprint", InputDevice::Keyboard), sprint && direction != Vec2());
    }

    void Turn(Vec2 degrees) override {
        // With a free cursor the right button is held for the turn. A zero turn releases it in
        // either case, even if the cursor has been locked since.
        if (!World<Input>().IsCursorLocked() || degrees == Vec2()) Keep(MouseButton::Right, degrees != Vec2());
        // The pointer stays where it is and only travel is reported: 10 degrees make 20 pixels.
        Send(device::MouseMove{World<Input>().PointerPosition(), degrees * kPixelsPerDegree});
    }

    void PointAt(Vec2 screenPoint) override {
        Send(device::MouseMove{screenPoint, screenPoint - World<Input>().PointerPosition()});
        app.Step();
    }

    void SetPointer(bool down) override { SetControl(MouseButton::Left, down); }

private:
    static void Keep(Control control, bool down) {
        // Move and Turn repeat their wishes every frame, so only a change from what the input
        // already holds is sent.
        if (World<Input>().Held(control) != down) SetControl(control, down);
    }
};

class TouchHands : public Hands {
public:
    using Hands::Hands;

    void SetAction(std::string_view action, bool down) override {
        // The button is looked for only on the way down; the release happens where the thumb
        // already rests, even if the button has left the screen. One thumb serves all actions, so
        // they are pressed one at a time.
        if (down) {
            const auto feeds = [&](const ScreenButton& button) { return button.Action() == action; };
            buttonThumb.position = Find<ScreenButton>(fmt::format("a button for '{}'", action), feeds).point;
        }
        buttonThumb.Set(down);
    }

    void Move(Vec2 direction, bool sprint) override {
        if (direction == Vec2()) return leftThumb.Set(false);
        // The first call only sets the thumb down in the stick's middle, and the tilt begins with
        // the next. Centre and reach are kept until the thumb is set down anew.
        if (!leftThumb.down) {
            const auto [stick, centre] = Find<ScreenStick>("a stick", [](const ScreenStick&) { return true; });
            stickCentre = leftThumb.position = centre;
            stickReach = stick->Reach() * stick->Object()->WorldScale().x;
            return leftThumb.Set(true);
        }
        // With a reach of 100 pixels, walking drags the thumb 80 from the centre and sprinting
        // 110, past the edge.
        leftThumb.MoveTo(stickCentre + direction * stickReach * (sprint ? 1.1f : kWalkingTilt));
    }

    void Turn(Vec2 degrees) override {
        if (degrees == Vec2()) return rightThumb.Set(false);
        if (!rightThumb.down) {
            rightThumb.position = Find<LookArea>("a look area", [](const LookArea&) { return true; }).point;
            return rightThumb.Set(true);
        }
        const Vec2 screen = World<Input>().ScreenSize();
        // Measured on a screen 720 high: 100 degrees would be 200 pixels, are capped at 120, and
        // become 240 on a screen 1440 high.
        const Vec2 wanted = rightThumb.position + ClampLength(degrees * kPixelsPerDegree, 120) * (screen.y / 720);
        rightThumb.MoveTo(glm::clamp(wanted, Vec2(), screen));
        // Stopped by the screen's edge, the thumb lifts, and the next call sets it down in the
        // look area again for another stroke.
        if (rightThumb.position != wanted) rightThumb.Set(false);
    }

    void PointAt(Vec2 screenPoint) override {
        forefinger.MoveTo(screenPoint);
        app.Step();
    }

    void SetPointer(bool down) override { forefinger.Set(down); }

private:
    struct Finger {
        void Set(bool newDown) {
            if (std::exchange(down, newDown) != newDown) Send(device::Finger{id, position, down});
        }
        void MoveTo(Vec2 point) {
            position = point;
            // A lifted finger sends nothing and only remembers the place where it will next touch.
            if (down) Send(device::Finger{id, position, true});
        }

        int id = 0;
        Vec2 position{};
        bool down = false;
    };

    template <class T>
    struct Reachable {
        Ref<T> control;
        Vec2 point;
    };

    template <class T>
    Reachable<T> Find(std::string_view what, const auto& fits) {
        ShowTouchControls();
        for (const Ref<T>& control : Scenes::FindAll<T>()) {
            if (!fits(*control)) continue;
            // Controls without a press point are passed over, so the first that both fits and can
            // be reached is taken.
            if (const auto point = Ui::PressPoint(*control->Object())) return {control, *point};
        }
        throw DriverError(fmt::format("the screen does not show {}", what));
    }

    // They appear only after a first touch.
    void ShowTouchControls() {
        if (World<Input>().LastDevice() == InputDevice::Touchscreen) return;
        PointAt({World<Input>().ScreenSize().x / 2, 1});
        Click();
    }

    Finger forefinger{0};
    Finger leftThumb{1};
    Finger rightThumb{2};
    Finger buttonThumb{3};
    Vec2 stickCentre{};
    float stickReach = 0;  // pixels
};

class GamepadHands : public Hands {
public:
    using Hands::Hands;

    void SetAction(std::string_view action, bool down) override {
        const Control button = BoundControl(action, InputDevice::Gamepad);
        // Needed only before a press of South. It also centres the left stick, so a walk under way
        // resumes with the next Move.
        if (down && button == GamepadButton::South) PutPointerAway();
        SetControl(button, down);
    }

    void Move(Vec2 direction, bool sprint) override {
        Tilt(GamepadStick::Left, direction * (sprint ? 1 : kWalkingTilt));
    }

    void Turn(Vec2 degrees) override { Tilt(GamepadStick::Right, degrees / kFullTiltDegrees); }

    void PointAt(Vec2 screenPoint) override {
        constexpr float kFullTiltPixels = 40;
        const bool arrived = app.WaitUntil([&] {
            // A stick cannot name a place, so the pointer's position is read back on every pass.
            // The square root keeps the last stretch brisk: 10 pixels away still gives half a
            // tilt, where a plain ratio would give a quarter.
            const Vec2 way = screenPoint - World<Input>().PointerPosition();
            const bool there = Length(way) < 1;
            Tilt(GamepadStick::Right, there ? Vec2() : Normalized(way) * std::sqrt(Length(way) / kFullTiltPixels));
            return there;
        });
        if (!arrived) throw DriverError("the gamepad's pointer does not move");
        app.Step();
    }

    void SetPointer(bool down) override { SetControl(GamepadButton::RightTrigger, down); }

    void Tap(SceneObject& object, Vec2 screenPoint) override {
        // Goes by the focus where the d-pad leads to the widget, and otherwise falls back to
        // pointing and pulling the trigger.
        if (MoveFocusTo(object.GetInParents<Widget>()))
            PressControl(GamepadButton::South);
        else
            Hands::Tap(object, screenPoint);
    }

private:
    struct Step {
        glm::ivec2 direction;
        GamepadButton button;
    };

    // Reaches past the dead zone, so that the game reads just this tilt.
    static void Tilt(GamepadStick stick, Vec2 tilt) {
        // Half a tilt becomes 0.55 and a full one 0.95.
        Send(device::Stick{stick, Normalized(tilt) * Lerp(0.15f, 0.95f, Length(tilt))});
    }

    // A flick within one frame moves neither the focus nor the player.
    void PutPointerAway() {
        Tilt(GamepadStick::Left, {0, 1});
        // Sent with no step after the push, which is what keeps the flick within one frame.
        Tilt(GamepadStick::Left, {});
        app.Step(2);
    }

    // False when the d-pad does not lead there.
    bool MoveFocusTo(Ref<Widget> goal) {
        constexpr int kMostSteps = 100;
        if (!goal || !goal->IsFocusable()) return false;
        PutPointerAway();
        // The way is searched again after each press, so a focus that lands elsewhere than
        // expected is followed. The limit keeps this from going on for ever.
        for (int step = 0; step < kMostSteps && Ui::Focused() && Ui::Focused() != goal; ++step) {
            const auto button = FirstStep(Ui::Focused(), goal);
            if (!button) return false;
            PressControl(*button);
        }
        return Ui::Focused() == goal;
    }

    // A search outwards from the focus. Sliders keep sideways steps for themselves.
    static std::optional<GamepadButton> FirstStep(Ref<Widget> from, Ref<Widget> goal) {
        static const Step kSteps[] = {{{0, -1}, GamepadButton::DpadDown},
                                      {{0, 1}, GamepadButton::DpadUp},
                                      {{1, 0}, GamepadButton::DpadRight},
                                      {{-1, 0}, GamepadButton::DpadLeft}};
        // Both the queue and the list of widgets already seen. The entries of firstSteps belong to
        // it by index, so the two must grow together.
        std::vector<Ref<Widget>> reached{from};
        std::vector<std::optional<GamepadButton>> firstSteps{std::nullopt};
        // Goes by index because the list grows inside the loop. A widget enters only once, so the
        // search ends.
        for (std::size_t i = 0; i < reached.size(); ++i) {
            for (const Step& step : kSteps) {
                if (step.direction.x != 0 && reached[i].As<Slider>()) continue;
                const Ref<Widget> next = Ui::Neighbour(*reached[i], step.direction);
                if (!next || std::ranges::find(reached, next) != reached.end()) continue;
                reached.push_back(next);
                // Neighbours of the start take the step's own button, and those farther out
                // inherit it: with B right of the start and the goal below B, the goal carries
                // DpadRight.
                firstSteps.push_back(firstSteps[i].value_or(step.button));
                if (next == goal) return firstSteps.back();
            }
        }
        return std::nullopt;
    }
};

}  // namespace

std::unique_ptr<Hands> Hands::For(Scheme scheme, TestApp& app) {
    if (scheme == Scheme::Touch) return std::make_unique<TouchHands>(app);
    if (scheme == Scheme::Gamepad) return std::make_unique<GamepadHands>(app);
    return std::make_unique<KeyboardAndMouseHands>(app);
}

void Hands::Tap(SceneObject&, Vec2 screenPoint) {
    PointAt(screenPoint);
    Click();
}

void Hands::Click() {
    // Two frames down and two up, so that neither state is over before a frame has run. The
    // pointer must already be in place.
    for (bool down : {true, false}) {
        SetPointer(down);
        app.Step(2);
    }
}

void Hands::PressControl(Control control) {
    for (bool down : {true, false}) {
        SetControl(control, down);
        app.Step(2);
    }
}

void Hands::SetControl(Control control, bool down) {
    // Sends without stepping, so the caller decides when the game gets a frame to react.
    Send(device::Button{control, down});
}

Control Hands::BoundControl(std::string_view action, InputDevice device) {
    const Control control = ActionNamed(action).FirstControl(device);
    if (!control) throw DriverError(fmt::format("'{}' has no binding on the {}", action, DeviceName(device)));
    return control;
}

}  // namespace pundo
