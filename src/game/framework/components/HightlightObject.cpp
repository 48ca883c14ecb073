#include "game/framework/components/HightlightObject.h"

#include "engine/render/effects/Outline.h"

namespace pundo {

void HightlightObject::Describe(Type<HightlightObject>& type) {
    type.Field("highlightColor", &HightlightObject::highlightColor);
    type.Field("durationAnimation", &HightlightObject::durationAnimation);
    type.Operation("Highlight", &HightlightObject::Highlight);
}

void HightlightObject::OnCreate() {
    Highlight(false);
}

void HightlightObject::Highlight(bool flag) {
    UpdateMaterialProperties(flag);
    SetEnabled(flag);
}

void HightlightObject::UpdateMaterialProperties(bool flag) {
    // A line of its own, made on first use, so that the hover outline keeps its colour.
    if (flag && !outline) outline = Object()->Add<Outline>();
    if (!outline) return;
    outline->color = highlightColor;
    outline->fadeDuration = durationAnimation;
    outline->throughWalls = flag;
    outline->SetShown(flag);
}

}  // namespace pundo
