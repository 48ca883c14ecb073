#pragma once

#include <memory>
#include <optional>
#include <span>

#include "engine/ui/UiElement.h"

namespace pundo {

class Camera;
class DrawList;
class SharedBatches;

// The top of a tree of UI objects, covering the window. It is always at least 1280 by 720 units, and grows along the
// side where the window has more room. Higher orders lie on top; equal ones go by their place in the scene.
class Canvas : public UiElement {
public:
    static constexpr Vec2 kReferenceSize{1280, 720};

    static void Describe(Type<Canvas>& type);
    Canvas();
    ~Canvas() override;

    int Order() const { return order; }
    void SetOrder(int newOrder);
    // Whether the gamepad's focus may come to the widgets here.
    bool IsNavigable() const { return navigable; }
    // Window pixels to a unit of a screen canvas.
    static float ScreenScale();

    virtual bool IsInWorld() const { return false; }
    // How much of what it holds shows, from 0 to 1.
    virtual float Opacity() const { return 1; }
    virtual Vec2 Size() const;
    virtual std::optional<Vec2> ToScreen(Vec2 canvasPoint) const;
    virtual std::optional<Vec2> FromScreen(Vec2 screenPoint) const;
    // The rectangle of the screen around those points of the canvas, each as ToScreen gives it; empty when one of them
    // has none.
    virtual Area AroundOnScreen(std::span<const Vec2> canvasPoints) const;

    // Keeps the object over the window and does the pending layout.
    virtual void LayOut();
    // The triangles, which are made anew only after a change.
    const DrawList& Picture();
    int TimesPainted() const { return timesPainted; }

protected:
    int WakeOrder() const override { return kEngineWakeOrder - 2; }
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnHierarchyChanged() override;
    void CoverWindow();

    int order = 0;
    bool navigable = true;

    std::unique_ptr<DrawList> picture;
    int atlasGeneration = 0;
    int timesPainted = 0;
    Vec2 windowSize{0};
};

// A canvas that stands in the world, in its object's x-y plane, and reads rightly from both sides. Its children are
// placed in canvas units, so their world positions mean nothing; move and scale the canvas's own object freely.
class WorldCanvas final : public Canvas {
public:
    static void Describe(Type<WorldCanvas>& type);

    bool IsInWorld() const override { return true; }
    Vec2 Size() const override { return size; }
    std::optional<Vec2> ToScreen(Vec2 canvasPoint) const override;
    std::optional<Vec2> FromScreen(Vec2 screenPoint) const override;
    // With the canvas's place for the camera worked out once for all the points.
    Area AroundOnScreen(std::span<const Vec2> canvasPoints) const override;
    void LayOut() override {}

    // From canvas units to the world, as that camera sees it.
    Mat4 MatrixFor(const Camera& camera) const;
    // Drawn for that camera: in its sight, and not faded out wholly.
    bool IsSeenBy(const Camera& camera) const;
    // Within the camera's view and range, faded or not.
    bool IsInSightOf(const Camera& camera) const;
    void PaintFor(const Camera& camera, SharedBatches& batches);

    bool IsMarker() const { return marker; }
    bool GivesWay() const { return marker || givesWay; }
    float Opacity() const override { return opacity; }
    // Faded as a whole, over whatever its own groups do; wholly faded, it costs nothing.
    void SetOpacity(float value);

private:
    float SizeKeptAt(float distance) const;

    Vec2 size{200, 100};
    float unit = 0.01f;  // metres
    float range = 30;    // metres within which it is shown
    bool faceCamera = false;
    bool onTop = false;
    bool lit = false;
    // A sign over a person or a thing, such as a quest's mark or a health bar, that goes with the others while
    // markers are hidden.
    bool marker = false;
    // A label of a thing, such as the counts over the cart's trays, that fades while the HUD or a nearer sign covers
    // it, as markers do, but is no sign over a person or a thing: it stays while markers are hidden.
    bool givesWay = false;
    // Metres from the eye within which it keeps one size on screen, so that it neither fills the view up close nor
    // vanishes far off; 0 leaves that side as the world makes it.
    Vec2 keepSizeWithin{0};
    // The point, in canvas units from its middle, that stays put while a kept size shrinks or grows the canvas, such
    // as the head under a mark, so that up close the mark sits as near over it as it looks from farther off.
    Vec2 keepSizeAbout{0};
    float opacity = 1;
};

}  // namespace pundo
