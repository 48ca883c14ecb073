/*
 * Turns a tree of rectangles into one cached picture and maps points between a canvas and the
 * screen. LayOut fits a screen canvas to the window; Picture settles the layout and paints the
 * tree again if something in it or the glyph atlas has changed. A screen canvas bakes the window's
 * scale into the picture, whereas a world canvas leaves canvas units there and works out a matrix
 * for each camera. Both measure points from the canvas's middle.
 */
#include "engine/ui/Canvas.h"

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Rect.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/paint/Brush.h"
#include "engine/ui/paint/GlyphAtlas.h"
#include "engine/ui/paint/WorldPlane.h"
#include "engine/ui/widgets/Widget.h"

namespace pundo {
namespace {

// How far outside its rectangle an object may paint, with a shadow or a ring, and still be left out of a clip.
constexpr float kPaintOverhang = 48;

// PrepareBrush runs for the whole set of elements before the first Paint, so their order does not
// matter to it. Children inherit the clip and the placement; the object's own state comes back at
// the end for what is painted over them.
void PaintTree(Rect& rect, Brush& brush, const Widget* focused) {
    if (rect.IsHidden()) return;
    const Area& area = rect.LastArea();
    const std::vector<Ref<UiElement>>& elements = rect.Elements();
    for (const Ref<UiElement>& element : elements) element->PrepareBrush(brush, area);
    for (const Ref<UiElement>& element : elements) element->Paint(brush, area);

    const Brush::State own = brush.state;
    for (const Ref<UiElement>& element : elements) {
        if (const std::optional<float> radius = element->ClipRadius()) brush.ClipTo({area, *radius});
    }
    const Brush::State inherited = brush.state;
    for (const Ref<Rect>& child : rect.Children()) {
        brush.state = inherited;
        brush.state.placement = inherited.placement * child->LocalPlacement();
        // An empty rectangle is not skipped, because its children may still lie in sight. The test
        // works in the child's own placement, so that is set first.
        const bool outOfSight =
            !child->LastArea().IsEmpty() && brush.IsClippedAway(child->LastArea().Grown(kPaintOverhang));
        if (!outOfSight && brush.state.placement.Determinant() != 0) PaintTree(*child, brush, focused);
    }
    // The ring reaches beyond its widget, so it goes over the widget's siblings too.
    if (focused && focused->Object()->Parent() == rect.Object() && focused->IsActiveAndEnabled()) {
        brush.state = inherited;
        brush.state.placement = inherited.placement * focused->GetRect()->LocalPlacement();
        focused->PaintFocusRing(brush, focused->GetRect()->LastArea());
    }
    brush.state = own;
    for (const Ref<UiElement>& element : elements) element->PaintOverChildren(brush, area);
}

// At least one pixel each way, so that the scale stays above 0 and can be divided by when the
// window has no size.
Vec2 WindowSize() {
    return glm::max(World<Input>().ScreenSize(), 1.f);
}

}  // namespace

void Canvas::Describe(Type<Canvas>& type) {
    type.Field("order", &Canvas::order);
    type.Field("navigable", &Canvas::navigable);
}

Canvas::Canvas() = default;

Canvas::~Canvas() = default;

void Canvas::SetOrder(int newOrder) {
    order = newOrder;
    World<UiSystem>().ForgetOrder();
}

// The tighter side decides, so the reference size fits whole: a window of 2560 by 1080 gives
// ratios of 2 and 1.5, hence 1.5, and Size is then about 1707 by 720.
float Canvas::ScreenScale() {
    const Vec2 ratio = WindowSize() / kReferenceSize;
    return std::min(ratio.x, ratio.y);
}

Vec2 Canvas::Size() const {
    return WindowSize() / ScreenScale();
}

std::optional<Vec2> Canvas::ToScreen(Vec2 canvasPoint) const {
    return canvasPoint * ScreenScale() + WindowSize() / 2.f;
}

// As ToScreen puts each point, with the window's scale and middle looked up once.
Area Canvas::AroundOnScreen(std::span<const Vec2> canvasPoints) const {
    const float scale = ScreenScale();
    const Vec2 middle = WindowSize() / 2.f;
    // Starts inside out, so the first point sets both corners; with no points it stays that way
    // and counts as empty.
    Area around{Vec2(kInfinity), Vec2(-kInfinity)};
    for (const Vec2 canvasPoint : canvasPoints) {
        const Vec2 point = canvasPoint * scale + middle;
        around = {glm::min(around.min, point), glm::max(around.max, point)};
    }
    return around;
}

std::optional<Vec2> Canvas::FromScreen(Vec2 screenPoint) const {
    return (screenPoint - WindowSize() / 2.f) / ScreenScale();
}

void Canvas::LayOut() {
    CoverWindow();
    GetRect()->LocalArea();
}

const DrawList& Canvas::Picture() {
    GlyphAtlas& atlas = World<UiSystem>().Atlas(IsInWorld());
    Rect& root = *GetRect();
    root.LocalArea();
    // TakeChanges stands first so that it runs on each call and clears the marks. The layout is
    // settled before it, as that may mark changes too.
    if (!root.TakeChanges() && picture && atlasGeneration == atlas.Generation()) return *picture;

    if (!picture) picture = std::make_unique<DrawList>();
    // If the atlas starts again halfway, the first half is wrong.
    for (int attempt = 0; attempt == 0 || (attempt == 1 && atlasGeneration != atlas.Generation()); ++attempt) {
        // Noted before painting, so that a restart during it shows as a difference. Should the
        // second attempt meet one too, the next call paints again.
        atlasGeneration = atlas.Generation();
        picture->Clear();
        Brush brush(*picture, atlas, IsInWorld() ? kWorldSharpness : Brush::Sharpness{ScreenScale()});
        if (!IsInWorld()) brush.state.placement = {{ScreenScale(), 0}, {0, ScreenScale()}, WindowSize() / 2.f};
        brush.state.alpha = Opacity();
        PaintTree(root, brush, World<UiSystem>().focus.Focused().Get());
    }
    ++timesPainted;
    return *picture;
}

void Canvas::OnEnable() {
    if (!IsInWorld()) CoverWindow();
    UiElement::OnEnable();
    World<UiSystem>().Join(*this);
}

void Canvas::OnDisable() {
    UiElement::OnDisable();
    World<UiSystem>().Leave(*this);
}

void Canvas::OnHierarchyChanged() {
    World<UiSystem>().ForgetOrder();
}

void Canvas::CoverWindow() {
    if (std::exchange(windowSize, WindowSize()) != WindowSize()) Relayout();
    SceneObject& owner = *Object();
    // Dividing by the parent's scale makes the world scale come out as ScreenScale: 1.5 under a
    // parent scaled by 2 needs 0.75. The floor keeps a parent scaled to 0 from causing a division
    // by zero.
    const Vec3 parentScale = owner.Parent() ? glm::max(owner.Parent()->WorldScale(), 1e-6f) : Vec3(1);
    const Vec3 scale = ScreenScale() / parentScale;
    const Vec3 center(windowSize / 2.f, 0);
    if (owner.LocalScale() != scale) owner.SetLocalScale(scale);
    if (Distance(owner.Position(), center) > 0.01f) owner.SetPose(center, kNoRotation);
}

void WorldCanvas::Describe(Type<WorldCanvas>& type) {
    type.Base<Canvas>();
    type.Field("size", &WorldCanvas::size);
    type.Field("unit", &WorldCanvas::unit);
    type.Field("range", &WorldCanvas::range);
    type.Field("faceCamera", &WorldCanvas::faceCamera);
    type.Field("onTop", &WorldCanvas::onTop);
    type.Field("lit", &WorldCanvas::lit);
    type.Field("marker", &WorldCanvas::marker);
    type.Field("givesWay", &WorldCanvas::givesWay);
    type.Field("keepSizeWithin", &WorldCanvas::keepSizeWithin);
    type.Field("keepSizeAbout", &WorldCanvas::keepSizeAbout);
}

std::optional<Vec2> WorldCanvas::ToScreen(Vec2 canvasPoint) const {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return std::nullopt;
    const Vec3 point = camera->WorldToScreen(MatrixFor(*camera) * Vec4(canvasPoint, 0, 1));
    return point.z > 0 ? std::optional<Vec2>(point) : std::nullopt;
}

Area WorldCanvas::AroundOnScreen(std::span<const Vec2> canvasPoints) const {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return {};
    const Mat4 matrix = MatrixFor(*camera);
    const ScreenProjection projection(*camera);
    Area around{Vec2(kInfinity), Vec2(-kInfinity)};
    for (const Vec2 canvasPoint : canvasPoints) {
        const Vec3 point = projection.WorldToScreen(matrix * Vec4(canvasPoint, 0, 1));
        // One point that is not in front of the camera voids the whole rectangle. Written this way
        // round, the test rejects NaN as well.
        if (!(point.z > 0)) return {};
        around = {glm::min(around.min, Vec2(point)), glm::max(around.max, Vec2(point))};
    }
    return around;
}

std::optional<Vec2> WorldCanvas::FromScreen(Vec2 screenPoint) const {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return std::nullopt;
    const Mat4 matrix = MatrixFor(*camera);
    const Ray ray = camera->ScreenRay(screenPoint);
    // The canvas's x and y, and the distance along the ray, at which the two meet.
    const glm::mat3 axes{Vec3(matrix[0]), Vec3(matrix[1]), -ray.direction};
    // The determinant is 0 when the ray runs along the canvas's plane or the canvas has no size,
    // and then there is no single meeting point.
    if (glm::determinant(axes) == 0) return std::nullopt;
    const Vec3 meeting = glm::inverse(axes) * (ray.origin - Vec3(matrix[3]));
    return meeting.z > 0 ? std::optional<Vec2>(meeting) : std::nullopt;
}

Mat4 WorldCanvas::MatrixFor(const Camera& camera) const {
    const float kept = SizeKeptAt(Distance(camera.Position(), Object()->Position()));
    const float scaled = unit * kept;
    Mat4 matrix =
        faceCamera ? FacingPlane(*Object(), camera, scaled) : ReadablePlane(*Object(), camera.Position(), scaled);
    // Shrunk or grown about that point rather than the middle.
    if (kept != 1 && kept > 0) {
        // The axes already carry kept, hence the division. With kept 0.5, a unit of 0.01 and a
        // point 100 units down, shrinking brings that point from 1 m to 0.5 m below the middle,
        // and this moves the canvas 0.5 m down to make up for it.
        matrix[3] += (1 - kept) / kept * (keepSizeAbout.x * matrix[0] + keepSizeAbout.y * matrix[1]);
    }
    return matrix;
}

// Nearer than the first distance the canvas looks as large as it does there, and farther than the second as small.
float WorldCanvas::SizeKeptAt(float distance) const {
    // With keepSizeWithin at (5, 20), 2.5 m gives 0.5, 10 m gives 1 and 40 m gives 2. At distance
    // 0 the quotient would be 0 or undefined.
    if (distance <= 0) return 1;
    float kept = distance;
    if (keepSizeWithin.x > 0) kept = std::max(kept, keepSizeWithin.x);
    if (keepSizeWithin.y > 0) kept = std::min(kept, keepSizeWithin.y);
    return distance / kept;
}

bool WorldCanvas::IsSeenBy(const Camera& camera) const {
    return opacity > 0 && IsInSightOf(camera);
}

bool WorldCanvas::IsInSightOf(const Camera& camera) const {
    if (marker && !World<UiSystem>().AreMarkersShown()) return false;
    return IsPlaneSeen(*Object(), camera, Length(size) * unit, range);
}

void WorldCanvas::SetOpacity(float value) {
    value = Clamp01(value);
    // Compared after clamping, so 1.5 on a fully shown canvas changes nothing. A real change needs
    // a repaint, as the opacity is baked into the picture.
    if (value == opacity) return;
    opacity = value;
    GetRect()->Repaint();
}

// The same picture serves different cameras and just the matrix differs, so a moving camera alone
// causes no repaint.
void WorldCanvas::PaintFor(const Camera& camera, SharedBatches& batches) {
    batches.Append(Picture(), MatrixFor(camera), {onTop, lit});
}

}  // namespace pundo
