/*
 * Answers questions about the UI from outside it: where a press would land on an object, which
 * texts can be read, and where the focus is. A press point is found by trying spots with the same
 * hit tests that UiObjectAt and ColliderObjectAt offer, so covered spots drop out by themselves.
 * Texts are found by walking the rectangles of each canvas from the root down, narrowing the
 * visible area at each clip. Questions about the focus go on to the UI system and its navigator.
 */
#include "engine/ui/UiQueries.h"

#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/events/Dispatch.h"
#include "engine/ui/events/HitTest.h"
#include "engine/ui/widgets/ScrollView.h"
#include "engine/ui/widgets/Widget.h"

namespace pundo {
namespace {

// Where on an object a press is tried, as fractions of it.
constexpr Vec2 kPressSpots[] = {{0.5f, 0.5f},   {0.15f, 0.5f},  {0.85f, 0.5f},  {0.5f, 0.15f}, {0.5f, 0.85f},
                                {0.03f, 0.03f}, {0.97f, 0.03f}, {0.03f, 0.97f}, {0.97f, 0.97f}};

Area WindowArea() {
    return {Vec2(0), World<Input>().ScreenSize()};
}

// Whether a press on `hit` is a press on `object`: it lies on it, or on a label of the same button.
bool Reaches(Ref<SceneObject> hit, SceneObject& object) {
    if (!hit) return false;
    const Ref<SceneObject> receiver = ReceiverOf<PressHandler>(&object);
    // An object that handles presses itself is reached only by hits whose nearest handler is that
    // object, so a smaller button inside it does not count.
    if (receiver == &object) return ReceiverOf<PressHandler>(hit) == receiver;
    // Without a handler of its own, an object is also reached when the hit is something around it
    // that passes the press to the same receiver, as when a button catches the pointer for its
    // label.
    return hit->IsWithin(object) || (receiver && ReceiverOf<PressHandler>(hit) == receiver && object.IsWithin(*hit));
}

// Its own triggers count, because game code casts rays of its own at them.
bool IsInSight(const Camera& camera, Vec2 screenPoint, SceneObject& object) {
    if (World<Input>().IsCursorLocked()) return false;
    for (const RayHit& hit : Physics::RaycastAll(camera.ScreenRay(screenPoint), camera.farClip)) {
        if (hit.collider->IsTrigger() && hit.object->IsWithin(object)) return true;
        // The first hit that the hit test would choose settles the answer. Triggers that nobody
        // handles are looked through until then.
        if (hit.object == ColliderObjectAt(screenPoint)) return Reaches(hit.object, object);
    }
    return false;
}

std::optional<Vec2> ColliderPressPoint(SceneObject& object) {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return std::nullopt;
    for (const Ref<Collider>& collider : object.GetAllInChildren<Collider>()) {
        const Bounds bounds = collider->WorldBounds();
        for (const Vec2 spot : kPressSpots) {
            // The depth takes the spot's x again: {0.15, 0.5} becomes the point 15% along x, 50%
            // along y and 15% along z, so the spots lie on a diagonal slice through the box.
            const Vec3 point = camera->WorldToScreen(glm::mix(bounds.min, bounds.max, Vec3(spot, spot.x)));
            const bool shows = point.z > 0 && WindowArea().Contains(Vec2(point)) && !UiObjectAt(point);
            if (shows && IsInSight(*camera, point, object)) return point;
        }
    }
    return std::nullopt;
}

// Gathers the texts of one canvas. Areas are in the canvas's units.
struct TextSearch {
    // `shown` is what the clips above leave; `firm` the part of that which scrolling cannot change.
    void Visit(Rect& rect, const Placement& placement, Area shown, Area firm) {
        // Leaving here drops the children too.
        if (rect.IsHidden() || placement.Determinant() == 0) return;
        for (const Ref<UiElement>& element : std::vector(rect.Elements())) {
            if (const Ref<Text> text = element.As<Text>()) Add(*text, placement, shown, firm);
            if (!element->ClipRadius()) continue;
            const Area clip = placement.Bounds(rect.LastArea());
            shown = shown.Intersection(clip);
            // Inside a scroll view even the clips above stop counting as firm, since scrolling can
            // bring the text into sight. Clips further down narrow the area again.
            firm = element.As<ScrollView>() ? Area{Vec2(-kInfinity), Vec2(kInfinity)} : firm.Intersection(clip);
        }
        for (const Ref<Rect>& child : rect.Children()) Visit(*child, placement * child->LocalPlacement(), shown, firm);
    }

    void Add(Text& text, const Placement& placement, const Area& shown, const Area& firm) {
        // The lines' box has empty room above and below the letters.
        const float spare = text.ShownFontSize() * 0.2f;
        // At a shown font size of 20, this takes 4 units off the top and the bottom, so a clip
        // that only touches the empty room does not count.
        const Area ink = placement.Bounds(text.InkArea().Inset({0, spare, 0, spare}));
        const Area seen = ink.Intersection(shown);
        const std::optional<Vec2> from = canvas.ToScreen(seen.min);
        const std::optional<Vec2> to = canvas.ToScreen(seen.max);
        if (text.Alpha() <= 0 || text.CharacterCount() == 0 || seen.IsEmpty() || !from || !to) return;
        // One unit of slack: a text that sticks out by half a unit is still whole, one that sticks
        // out by two is cut off.
        const bool cutOff = text.Overflows() || !firm.Grown(1).Contains(ink);
        // The corners are sorted again, because a turned canvas can swap them on the screen.
        found.push_back({text, text.PlainText(), {glm::min(*from, *to), glm::max(*from, *to)}, cutOff});
    }

    Canvas& canvas;
    std::vector<VisibleText>& found;
};

}  // namespace

bool Ui::IsPointerOverUi() {
    return World<UiSystem>().pointers.IsOverUi();
}

Ref<SceneObject> Ui::ObjectAt(Vec2 screenPoint) {
    return UiObjectAt(screenPoint);
}

std::optional<Vec2> Ui::PressPoint(SceneObject& object) {
    if (!object.IsActive()) return std::nullopt;
    if (!object.GetInParents<Canvas>()) return ColliderPressPoint(object);
    // Cut to the window first, so that the spots are fractions of what shows: a button from x -80
    // to 20 is tried first at 10, not at its true centre of -30. An object without a Rect gets one
    // here.
    const Area area = object.GetOrAdd<Rect>()->ScreenArea().Intersection(WindowArea());
    if (area.IsEmpty()) return std::nullopt;
    for (const Vec2 spot : kPressSpots) {
        if (Reaches(UiObjectAt(area.At(spot)), object)) return area.At(spot);
    }
    return std::nullopt;
}

void Ui::Reveal(SceneObject& object) {
    const Ref<Rect> rect = object.Get<Rect>();
    // Goes from the inner list outwards, because scrolling an inner list moves the rectangle that
    // the outer one must then bring into sight.
    for (Ref<SceneObject> above = object.Parent(); rect && above; above = above->Parent()) {
        if (const Ref<ScrollView> view = above->Get<ScrollView>()) view->Reveal(*rect);
    }
}

std::vector<VisibleText> Ui::VisibleTexts() {
    UiSystem& system = World<UiSystem>();
    std::vector<Canvas*> canvases = system.ScreenCanvases();
    if (const Ref<Camera> camera = Camera::Main()) {
        std::ranges::copy_if(system.WorldCanvases(), std::back_inserter(canvases),
                             [&](const WorldCanvas* canvas) { return canvas->IsSeenBy(*camera); });
    }
    std::vector<VisibleText> found;
    for (Canvas* canvas : canvases) {
        Rect& root = *canvas->GetRect();
        // The root's edge cuts off texts on a screen canvas only; on a world canvas they may run
        // past it.
        const Area edge = root.LocalArea().Grown(canvas->IsInWorld() ? kInfinity : 0);
        TextSearch{*canvas, found}.Visit(root, {}, edge, edge);
    }
    return found;
}

Ref<Widget> Ui::Focused() {
    return World<UiSystem>().focus.Focused();
}

void Ui::ClearFocus() {
    // The history of the focus stays, so while the focus shows, the next update looks for a widget
    // again.
    World<UiSystem>().focus.Focus({});
}

std::vector<Ref<Widget>> Ui::FocusableWidgets() {
    return FocusNavigator::Candidates();
}

Ref<Widget> Ui::Neighbour(Widget& from, glm::ivec2 direction) {
    return FocusNavigator::Neighbour(from, direction);
}

}  // namespace pundo
