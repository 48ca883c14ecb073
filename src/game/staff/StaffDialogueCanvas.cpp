/*
 * Shows and hides a bubble and shifts it on the screen late in the frame. ShowCanvas and
 * HideCanvas both go through Turn, which sets the opacity at once or hands over to the animation,
 * whose events keep isAnimating and isShown. The shift is worked out afresh each late frame from
 * the local position stored by OnCreate.
 */
#include "game/staff/StaffDialogueCanvas.h"

#include "engine/data/Type.h"
#include "engine/render/Camera.h"
#include "engine/ui/Rect.h"
#include "engine/ui/UiGroup.h"
#include "game/framework/localisation/LanguageText.h"
#include "game/ui/animation/AnimationOpenClose.h"
#include "game/ui/hud/ClearOfHud.h"
#include "game/ui/hud/HudParts.h"

namespace pundo {
namespace {

constexpr float kFaded = 0.05f;  // the opacity below which the bubble is as good as gone

}  // namespace

void StaffDialogueCanvas::Describe(Type<StaffDialogueCanvas>& type) {
    type.Base<LookAtCamScript>();
    type.Field("canvasAnim", &StaffDialogueCanvas::canvasAnim).Required();
    type.Field("canvasGroup", &StaffDialogueCanvas::canvasGroup).Required();
    type.Field("dialogueText", &StaffDialogueCanvas::dialogueText).Required();
    type.Field("hud", &StaffDialogueCanvas::hud);
    type.Field("keepClearOf", &StaffDialogueCanvas::keepClearOf);
}

void StaffDialogueCanvas::OnCreate() {
    restPosition = Object()->LocalPosition();
}

void StaffDialogueCanvas::OnLateFrame() {
    // Last frame's shift is undone before anything is measured, and before the early returns, so
    // shifts never add up and a faded bubble goes back to rest.
    if (Object()->LocalPosition() != restPosition) Object()->SetLocalPosition(restPosition);
    const Ref<Camera> camera = Camera::Main();
    if (!camera || (!hud && keepClearOf.empty()) || canvasGroup->Alpha() < kFaded) return;
    const Area shown = canvasGroup->Object()->Get<Rect>()->ScreenArea();
    const Area window{Vec2(0), camera->PixelSize()};
    // A bubble larger than the window has no place that fits: 300 wide in a window of 200, the
    // clamp below would get an upper limit of -100, under its lower limit of 0.
    if (shown.IsEmpty() || shown.Size().x > window.Size().x || shown.Size().y > window.Size().y) return;

    // In a window 1000 wide, a bubble 200 wide with its left edge at 900 is held to 800, so it
    // moves by -100.
    Vec2 moved = glm::clamp(shown.min, window.min, window.max - shown.Size()) - shown.min;
    std::vector<Area> clearOf = hud ? hud->Taken() : std::vector<Area>();
    for (const Ref<Rect>& region : keepClearOf) {
        if (region && region->Object()->IsActive()) clearOf.push_back(region->ScreenArea());
    }
    moved += WayClearOf(shown.Moved(moved), clearOf, window);
    // Whole pixels, so that a bubble at rest does not creep.
    moved = glm::round(moved);
    // The depth from this projection goes back in unchanged, so the shift is purely one of screen
    // pixels.
    const Vec3 at = camera->WorldToScreen(Position());
    if (moved == Vec2(0) || at.z <= 0) return;
    Object()->SetPosition(camera->ScreenToWorld(Vec3(Vec2(at) + moved, at.z)));
}

void StaffDialogueCanvas::SetDialogueText(const std::string& id) {
    textID = id;
    dialogueText->SetStringIDText(id);
}

void StaffDialogueCanvas::ShowCanvas(bool useAnim) {
    Turn(true, useAnim);
}

void StaffDialogueCanvas::HideCanvas(bool useAnim) {
    Turn(false, useAnim);
}

// At once, or by the canvas's own opening or closing, which a turn already under way is left to finish.
void StaffDialogueCanvas::Turn(bool shown, bool useAnim) {
    if (!useAnim) {
        canvasGroup->SetAlpha(shown ? 1 : 0);
        isShown = shown;
        return;
    }
    if (isAnimating) return;
    // The events may fire after Turn has returned, so shown is captured by value. While a closing
    // runs, IsShown still answers true, as isShown changes only at the end.
    const AnimationEvents events{.OnStartAnimating = {this, [this] { isAnimating = true; }},
                                 .OnDoneAnimating = {this, [this, shown] {
                                                         isShown = shown;
                                                         isAnimating = false;
                                                     }}};
    if (shown) {
        canvasAnim->AnimationOpen(events);
    } else {
        canvasAnim->AnimationClose(events);
    }
}

}  // namespace pundo
