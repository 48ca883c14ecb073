/*
 * Draws a can's contents in two ways: model layers switched by fill percentage, and a floating
 * counter with an icon. The counter starts transparent and refuses to show until SetCounter has
 * given it content; after that, ShowCanvas and HideCanvas either set the opacity at once or play
 * the open and close animation.
 */
#include "game/kitchen/crackers/CrispCanViews.h"

#include "engine/data/Type.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiGroup.h"
#include "game/ui/animation/AnimationOpenClose.h"

namespace pundo {

void CrispCanContentVisual::ContentVisual::Describe(Type<ContentVisual>& type) {
    type.Field("threshold", &ContentVisual::threshold);
    type.Field("visual", &ContentVisual::visual).Required();
}

void CrispCanContentVisual::Describe(Type<CrispCanContentVisual>& type) {
    type.Field("visuals", &CrispCanContentVisual::visuals);
}

void CrispCanContentVisual::SetVisual(float percent) {
    // The comparison is strict, so a layer with threshold 0 is hidden in an empty can. With
    // thresholds 0, 40 and 80, a can at 50 percent shows the first two.
    for (const ContentVisual& layer : visuals) layer.visual->SetActive(layer.threshold < percent);
}

void CrispCanCounterCanvas::Describe(Type<CrispCanCounterCanvas>& type) {
    using Self = CrispCanCounterCanvas;
    type.Base<LookAtCamScript>();
    type.Field("icon", &Self::icon).Required();
    type.Field("counterText", &Self::counterText).Required();
    type.Field("anim", &Self::anim).Required();
    type.Field("canvasGroup", &Self::canvasGroup).Required();
    type.Field("normalTextColor", &Self::normalTextColor);
    type.Field("overflowTextColor", &Self::overflowTextColor);
    type.Operation("ShowCanvas", &Self::ShowCanvas);
    type.Operation("HideCanvas", &Self::HideCanvas);
}

void CrispCanCounterCanvas::OnFirstFrame() {
    LookAtCamScript::OnFirstFrame();
    canvasGroup->SetAlpha(0);
}

void CrispCanCounterCanvas::SetCounter(const Sprite& itemIcon, int amount, int maxAmount) {
    icon->SetSprite(itemIcon);
    UpdateCounter(amount, maxAmount);
    // Set last and never cleared here, so a can that runs empty later can still show its 0.
    HasSetContent = true;
}

void CrispCanCounterCanvas::UpdateCounter(int amount, int maxAmount) {
    counterText->SetText(fmt::format("{}/{}", amount, maxAmount));
    // Exactly full keeps the normal colour: 50/50 is normal, 65/50 is in the overflow colour.
    counterText->SetColor(amount > maxAmount ? overflowTextColor : normalTextColor);
}

void CrispCanCounterCanvas::ShowCanvas(bool instant) {
    if (HasSetContent) instant ? canvasGroup->SetAlpha(1) : anim->AnimationOpen();
}

void CrispCanCounterCanvas::HideCanvas(bool instant) {
    instant ? canvasGroup->SetAlpha(0) : anim->AnimationClose();
}

}  // namespace pundo
