/*
 * Keeps the enabled canvases in order and gives them layout, input and painting. Both phases lay
 * out the screen canvases, and the pointer phase then routes input to the edited text field, the
 * pointers and the focus, in that order. World canvases are kept apart, because their order
 * depends on the camera and is worked out at each painting. The glyph atlases are made when first
 * asked for.
 */
#include "engine/ui/UiSystem.h"

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Lettering.h"
#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/events/HitTest.h"
#include "engine/ui/paint/Brush.h"
#include "engine/ui/paint/GlyphAtlas.h"
#include "engine/ui/widgets/TextField.h"

namespace pundo {
namespace {

// The canvas's order, followed by its sibling indexes from the top of the scene down.
std::vector<int> SortKey(const Canvas* canvas) {
    // A canvas of order 5 with sibling index 2, under a root with index 1, gathers 2, 1, 5 and
    // ends as 5, 1, 2. At equal order a parent comes before its children, since a shorter key
    // sorts before a longer one that begins with it.
    std::vector<int> key;
    for (const SceneObject* object = canvas->Object().Get(); object; object = object->RawParent()) {
        key.push_back(object->SiblingIndex());
    }
    key.push_back(canvas->Order());
    std::ranges::reverse(key);
    return key;
}

}  // namespace

UiSystem::UiSystem() : System({Phase::Pointer, Phase::Layout}) {
    // Made first, so that they outlive this.
    World<SpriteLibrary>();
    World<Graphics>().AddPainter(*this);
    World<Input>().SetUiHitTest([](Vec2 point) { return static_cast<bool>(UiObjectAt(point)); });
}

UiSystem::~UiSystem() {
    // Both must let go here, or they would go on calling into a system that is gone.
    if (Graphics* graphics = FindInWorld<Graphics>()) graphics->RemovePainter(*this);
    if (Input* input = FindInWorld<Input>()) input->SetUiHitTest({});
}

void UiSystem::Join(Canvas& canvas) {
    if (canvas.IsInWorld()) return worldCanvases.Add(static_cast<WorldCanvas&>(canvas));
    screenCanvases.push_back(&canvas);
    ForgetOrder();
}

void UiSystem::Leave(Canvas& canvas) {
    if (canvas.IsInWorld()) return worldCanvases.Remove(static_cast<WorldCanvas&>(canvas));
    // Taking one out leaves the others in order, so no new sort is needed.
    std::erase(screenCanvases, &canvas);
}

const std::vector<Canvas*>& UiSystem::ScreenCanvases() {
    // Sorts only after ForgetOrder. Callers get the live list, so no canvas may join or leave
    // while they loop over it.
    if (!std::exchange(orderKnown, true)) std::ranges::stable_sort(screenCanvases, {}, SortKey);
    return screenCanvases;
}

GlyphAtlas& UiSystem::Atlas(bool forWorld) {
    std::unique_ptr<GlyphAtlas>& atlas = forWorld ? worldAtlas : screenAtlas;
    // The smaller pictures of a distant sign would mix neighbours that lay close.
    const int gap = forWorld ? 8 : 1;
    if (!atlas) atlas = std::make_unique<GlyphAtlas>(World<SpriteLibrary>().fonts, Texture::Options{forWorld}, gap);
    return *atlas;
}

void UiSystem::PaintPanels(DrawList& list, const Camera& camera) {
    for (Lettering* lettering : letterings.All()) lettering->PaintFor(camera, list);

    std::vector<WorldCanvas*> seen;
    std::ranges::copy_if(WorldCanvases(), std::back_inserter(seen),
                         [&](const WorldCanvas* canvas) { return canvas->IsSeenBy(camera); });
    // Within one order the farthest goes first: distances of 10 and 3 give keys of -10 and -3, so
    // the nearer canvas is painted over the farther.
    std::ranges::stable_sort(seen, {}, [&](const WorldCanvas* canvas) {
        return std::pair(canvas->Order(), -Distance(canvas->Position(), camera.Position()));
    });
    SharedBatches batches(list, camera.ProjectionMatrix() * camera.ViewMatrix());
    for (WorldCanvas* canvas : seen) canvas->PaintFor(camera, batches);
}

void UiSystem::PaintOverlay(DrawList& list, glm::ivec2 screenSize) {
    for (Canvas* canvas : ScreenCanvases()) {
        canvas->LayOut();
        list.Append(canvas->Picture(), Mat4(1));
    }
    if (World<Input>().IsGamepadPointerShown()) PaintGamepadPointer(list);
}

void UiSystem::Run(Phase phase) {
    // Comes before the input, so that hit tests meet areas that are up to date.
    for (Canvas* canvas : ScreenCanvases()) canvas->LayOut();
    if (phase == Phase::Pointer) RouteInput();
}

void UiSystem::RouteInput() {
    Input& input = World<Input>();
    // Noted before the keys are read, so that a key that ends the typing does not move or press
    // the focus in the same frame.
    const bool wasTyping = static_cast<bool>(editedField);
    // The lambda holds its own reference, because reading the keys may clear or change
    // editedField.
    if (wasTyping) Guarded(editedField.Get(), [field = editedField] { field->ReadKeys(); });
    pointers.Update();
    if (!wasTyping) focus.Update();
    // A focus that shows takes the hover away from whatever lies under the pointer.
    pointers.Hover(focus.Focused() ? focus.Focused()->Object() : pointers.Hovered());
    input.SetPointerOverUi(pointers.IsOverUi());
    input.SetTextEntry(static_cast<bool>(editedField));
}

void UiSystem::PaintGamepadPointer(DrawList& list) {
    constexpr Vec4 kRim(0.23f, 0.13f, 0.08f, 0.9f);
    const float scale = Canvas::ScreenScale();
    Brush brush(list, Atlas(false), {scale});
    brush.state.placement = {{scale, 0}, {0, scale}, World<Input>().PointerPosition()};
    const RoundedArea ring(Area::Around(Vec2(0), Vec2(30)), 15);
    // Each shape is painted over the one before: a white band on the dark rim, then a white dot on
    // a dark one, which stands out on light and dark grounds alike.
    brush.Frame(ring, 7, kRim);
    brush.Frame(ring.Grown(-2), 3, Vec4(1));
    brush.Fill(ring.Grown(-11), kRim);
    brush.Fill(ring.Grown(-13), Vec4(1));
}

}  // namespace pundo
