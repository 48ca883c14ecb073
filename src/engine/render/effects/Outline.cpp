/*
 * Fades a line by moving `amount` towards 1 or 0. SetShown enables the component to fade in; after
 * a fade out, OnFrame disables it once the amount is 0.
 */
#include "engine/render/effects/Outline.h"

#include "engine/render/Graphics.h"

namespace pundo {

void Outline::Describe(Type<Outline>& type) {
    type.Field("color", &Outline::color);
    type.Field("width", &Outline::width);
    type.Field("fadeDuration", &Outline::fadeDuration);
    type.Field("throughWalls", &Outline::throughWalls);
    type.Field("shown", &Outline::shown);
    type.Operation("FadeIn", &Outline::FadeIn);
    type.Operation("FadeOut", &Outline::FadeOut);
    type.Operation("SetShown", &Outline::SetShown);
}

void Outline::SetShown(bool on) {
    shown = on;
    if (on) SetEnabled(true);
}

void Outline::OnEnable() {
    World<Graphics>().outlines.Add(*this);
}

void Outline::OnDisable() {
    amount = 0;
    World<Graphics>().outlines.Remove(*this);
}

void Outline::OnFrame() {
    // With a duration of 0.12, a frame of 0.03 seconds moves a quarter of the way; a duration of 0
    // jumps at once.
    amount = MoveTowards(amount, shown ? 1 : 0, fadeDuration > 0 ? Time::RealDelta() / fadeDuration : 1);
    if (!shown && amount == 0) SetEnabled(false);
}

}  // namespace pundo
