#pragma once

#include "engine/ui/UiElement.h"

namespace pundo {

// Something painted in a colour: an Image or a Text.
class Graphic : public UiElement {
public:
    static void Describe(Type<Graphic>& type);

    Color GetColor() const { return color; }
    void SetColor(Color newColor) {
        const bool painted = color.a > 0;
        SetLook(color, newColor);
        if (painted != (color.a > 0)) Reshow();
    }
    float Alpha() const { return color.a; }
    void SetAlpha(float alpha) { SetColor(color.WithAlpha(alpha)); }
    Tween TweenColor(Color to, float seconds);
    Tween TweenAlpha(float to, float seconds);
    // Whether a press on it goes no further. Unless this is said, plain boxes block, and sprites and texts do not.
    void SetBlocksPointer(bool on) { blocks = on; }

protected:
    explicit Graphic(Color color) : color(color) {}

    Color color;
    std::optional<bool> blocks;
};

}  // namespace pundo
