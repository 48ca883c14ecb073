#pragma once

#include <optional>
#include <string>

#include "engine/ui/widgets/Widget.h"

namespace pundo {

// Holds an input action down while it is pressed.
class ScreenButton : public Widget, public DragHandler {
public:
    static void Describe(Type<ScreenButton>& type);
    ScreenButton() { focusable = false; }

    const std::string& Action() const { return action; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

protected:
    void OnDisable() override;

private:
    void Release();

    std::string action;
};

// Feeds an input action with the tilt of a knob that one finger drags from the rectangle's centre.
class ScreenStick : public UiElement, public PressHandler, public DragHandler {
public:
    static void Describe(Type<ScreenStick>& type);

    Vec2 Tilt() const { return tilt; }
    float Reach() const { return reach; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    bool DragsAtOnce() const override { return true; }

protected:
    void OnDisable() override;

private:
    void SetTilt(Vec2 newTilt);

    std::string action;
    Ref<Rect> knob;
    float reach = 60;  // units from the centre at full tilt

    std::optional<int> finger;
    Vec2 tilt{0};
};

// Feeds an input action with the swipes of one finger, the same for the same share of any window.
class LookArea : public UiElement, public DragHandler {
public:
    static void Describe(Type<LookArea>& type);

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    bool DragsAtOnce() const override { return true; }

protected:
    void OnDisable() override;

private:
    std::string action;
    float sensitivity = 0.6f;  // for each canvas unit

    std::optional<int> finger;
};

}  // namespace pundo
