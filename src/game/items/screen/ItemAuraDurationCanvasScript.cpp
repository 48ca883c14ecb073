/*
 * Shows a fraction as the length of a bar and picks the bar's colour from it.
 */
#include "game/items/screen/ItemAuraDurationCanvasScript.h"

#include "engine/data/Type.h"
#include "engine/ui/Image.h"
#include "engine/ui/widgets/Slider.h"

namespace pundo {

void ItemAuraDurationCanvasScript::Describe(Type<ItemAuraDurationCanvasScript>& type) {
    using Self = ItemAuraDurationCanvasScript;
    type.Field("barFillImage", &Self::barFillImage).Required();
    type.Field("fillImage", &Self::fillImage).Required();
    type.Field("highColor", &Self::highColor);
    type.Field("lowColor", &Self::lowColor);
    type.Field("lowColorThreshold", &Self::lowColorThreshold);
}

void ItemAuraDurationCanvasScript::UpdateBarFill(float fill) {
    barFillImage->SetValue(fill);
    // The threshold itself counts as low: at 0.25 the bar takes lowColor, at 0.26 highColor, with
    // no blend between.
    fillImage->SetColor(fill <= lowColorThreshold ? lowColor : highColor);
}

}  // namespace pundo
