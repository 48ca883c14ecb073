/*
 * Gives the UI tests a window of fixed size, a way to build a screen, and input that runs through
 * the same device reports as real hardware. Send runs a frame after its report, so a press and its
 * release fall in separate frames.
 */
#pragma once

#include "engine/input/Input.h"
#include "engine/ui/Rect.h"
#include "engine/ui/UiQueries.h"
#include "support/TestApp.h"

namespace pundo {

// GoogleTest picks this up to print areas in failed checks.
inline void PrintTo(const Area& area, std::ostream* out) {
    *out << fmt::format("({}, {})..({}, {})", area.min.x, area.min.y, area.max.x, area.max.y);
}

// A 1280x720 window with a free cursor, worked through the devices.
class UiTest : public AppTest {
protected:
    UiTest() { World<Input>().SetScreenSize({1280, 720}); }

    // The objects, as a YAML list, on a canvas of their own.
    Ref<SceneObject> Show(const std::string& children) {
        // The children are pasted into a flow mapping, so they must be a bracketed list.
        const Ref<SceneObject> canvas = Build("{name: Screen, Canvas: {}, children: " + children + "}");
        Step();
        return canvas;
    }

    Area AreaOf(std::string_view name) const {
        // Rounding lets tests compare whole pixels exactly.
        const Area area = Find<Rect>(name)->ScreenArea();
        return {glm::round(area.min), glm::round(area.max)};
    }
    Vec2 CenterOf(std::string_view name) const { return AreaOf(name).Center(); }

    void Send(device::Report report) {
        World<Input>().Send(std::move(report));
        Step();
    }
    void MoveMouse(Vec2 to) { Send(device::MouseMove{to, to - World<Input>().PointerPosition()}); }
    void Press(Control control) {
        Send(device::Button{control, true});
        Send(device::Button{control, false});
    }
    void Click(Vec2 at) {
        MoveMouse(at);
        Press(MouseButton::Left);
    }
    // Touches at the start, middle and end, then lifts; equal points make a tap.
    void Swipe(Vec2 from, Vec2 to, int finger = 0) {
        for (float part : {0.f, 0.5f, 1.f}) Send(device::Finger{finger, Lerp(from, to, part), true});
        Send(device::Finger{finger, to, false});
    }
};

}  // namespace pundo
