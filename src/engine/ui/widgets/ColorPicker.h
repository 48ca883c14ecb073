#pragma once

#include "engine/ui/widgets/Widget.h"

namespace pundo {

// A field of shades above a strip of hues. With a gamepad, left and right turn the hue and a press steps the shade.
class ColorPicker : public Widget, public DragHandler {
public:
    static void Describe(Type<ColorPicker>& type);

    Color GetColor() const { return color; }
    // Notifies on a change.
    void SetColor(Color newColor);

    bool TakeStep(glm::ivec2 direction) override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    bool DragsAtOnce() const override { return true; }
    void Paint(Brush& brush, const Area& area) override;

    Event<Color> onChanged;

protected:
    void OnEnable() override;
    bool SinksWhenPressed() const override { return false; }

private:
    void Pick(float newHue, Vec2 newShade);
    void ReadColor();

    Color color = kWhite;
    float hue = 0;
    Vec2 shade{0, 1};  // saturation and value
    bool pickingHue = false;
};

}  // namespace pundo
