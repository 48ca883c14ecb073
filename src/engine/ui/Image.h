#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace pundo {

class Camera;
struct RoundedArea;
struct Symbol;

// The way a partly filled image grows. The round ones start at the top.
enum class FillDirection { Right, Left, Up, Down, Clockwise, Anticlockwise };

// A sprite, a camera's picture, or a plain box; with round corners, a border, a blend of two colours and a shadow.
class Image : public Graphic {
public:
    static void Describe(Type<Image>& type);
    Image() : Graphic(kWhite) {}

    Sprite GetSprite() const { return sprite.value_or(Sprite()); }
    // An image that is given an empty sprite shows nothing.
    void SetSprite(Sprite newSprite);
    float Fill() const { return fill; }
    void SetFill(float amount) { SetLook(fill, Clamp01(amount)); }
    Vec4 Radii() const { return radius; }
    void SetRadius(float newRadius) { SetLook(radius, Vec4(newRadius)); }
    void SetBorder(float width, Color newColor);
    void SetShadow(float blur) { SetLook(shadow, blur); }
    // Shows that camera's picture; none shows the sprite or the box again.
    void SetCamera(Ref<Camera> newCamera) { SetLook(camera, newCamera); }

    void Paint(Brush& brush, const Area& area) override;
    bool CatchesPointer() const override { return blocks.value_or(!sprite); }

private:
    void PaintWhole(Brush& brush, const Area& area) const;
    void PaintRoundFill(Brush& brush, const Area& area) const;
    void PaintBox(Brush& brush, const RoundedArea& shape) const;
    // Whether the border is opaque and covers the whole edge of the box.
    bool BorderCoversTheEdge() const;
    void PaintSymbol(Brush& brush, const Area& area, const Symbol& symbol) const;
    void PaintShadow(Brush& brush, const RoundedArea& shape) const;

    std::optional<Sprite> sprite;
    Ref<Camera> camera;
    std::optional<Color> blendTo;  // the colour at the bottom
    bool sideways = false;         // blends from left to right
    Vec4 radius{0};                // top left, top right, bottom right, bottom left
    float border = 0;
    Color borderColor = kWhite;
    float lip = 0;     // a darker edge along the bottom, which makes the box look raised
    float shadow = 0;  // its blur
    Color shadowColor{0.16f, 0.08f, 0.03f, 0.3f};
    float fill = 1;
    FillDirection fillDirection = FillDirection::Right;
    bool stretch = false;  // a sprite gives up its proportions to fill the rectangle
    float inset = 0;       // a sprite's distance from the edges
};

}  // namespace pundo
