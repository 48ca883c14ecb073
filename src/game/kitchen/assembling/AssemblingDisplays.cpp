/*
 * Drives the stock labels of a station and the panels that slide in and out around it.
 * AssemblingSystemUI moves its panels as one group and keeps a single flag for whether the last
 * movement has ended. The Try calls go through a routine that looks at this flag, while ShowUI and
 * HideUI start at once.
 */
#include "game/kitchen/assembling/AssemblingDisplays.h"

#include "engine/data/Type.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/animation/AnimationOpenClose.h"

namespace pundo {

void IngredientCountIcon::Describe(Type<IngredientCountIcon>& type) {
    type.Field("counter", &IngredientCountIcon::counter).Required();
    type.Field("ingredientIcon", &IngredientCountIcon::ingredientIcon).Required();
    type.Field("normalColor", &IngredientCountIcon::normalColor);
    type.Field("overflowColor", &IngredientCountIcon::overflowColor);
}

void IngredientCountIcon::SetIcon(const Sprite& sprite) {
    ingredientIcon->SetSprite(sprite);
}

// Stock may exceed the limit: 12 of 10 reads "12/10" in the overflow colour, while 10 of 10 is
// still normal. The colour is set on each call, so it goes back once the stock drops.
void IngredientCountIcon::UpdateCounter(int value, int max) {
    counter->SetText(fmt::format("{}/{}", value, max));
    counter->SetColor(value > max ? overflowColor : normalColor);
}

void IngredientCounterCanvas::Describe(Type<IngredientCounterCanvas>& type) {
    type.Field("anim", &IngredientCounterCanvas::anim).Required();
}

void IngredientCounterCanvas::ShowCanvas(bool enable) {
    enable ? anim->AnimationOpen() : anim->AnimationClose();
}

void AssemblingSystemUI::Describe(Type<AssemblingSystemUI>& type) {
    type.Field("listOfUI", &AssemblingSystemUI::listOfUI);
    type.Operation("TryShowUI", &AssemblingSystemUI::TryShowUI);
    type.Operation("TryHideUI", &AssemblingSystemUI::TryHideUI);
}

void AssemblingSystemUI::Animate(bool open) {
    _IsFinishAnimating = false;
    for (const Ref<AnimationOpenClose>& panel : listOfUI) {
        AnimationEvents events;
        // Only the last panel in the list reports back, so its end counts as the end for the whole
        // group.
        if (panel == listOfUI.back()) events.OnDoneAnimating = {this, [this] { _IsFinishAnimating = true; }};
        open ? panel->AnimationOpen(events) : panel->AnimationClose(events);
    }
}

// The flag is tested once, so the wait is one frame at most.
Routine AssemblingSystemUI::AnimateWhenReady(bool open) {
    if (!_IsFinishAnimating) co_await NextFrame();
    Animate(open);
}

}  // namespace pundo
