/*
 * Shows either a gas percentage with a coloured fill or an empty notice, above a target model.
 * ShowCapacity and ShowEmptyGasNotice choose between the two panels and make the whole visible
 * through Show, while UpdateCapacityDisplay only refreshes the numbers of a gauge that may already
 * be open.
 */
#include "game/kitchen/gas/GasIndicatorUI.h"

#include "engine/data/Type.h"
#include "engine/render/Model.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiGroup.h"
#include "game/ui/animation/AnimationOpenClose.h"

namespace pundo {

void GasIndicatorUI::Describe(Type<GasIndicatorUI>& type) {
    type.Base<LookAtCamScript>();
    type.Field("capacityText", &GasIndicatorUI::capacityText).Required();
    type.Field("fill", &GasIndicatorUI::fill).Required();
    type.Field("canvasGroup", &GasIndicatorUI::canvasGroup).Required();
    type.Field("heightOffset", &GasIndicatorUI::heightOffset);
    type.Field("fullColor", &GasIndicatorUI::fullColor);
    type.Field("halfColor", &GasIndicatorUI::halfColor);
    type.Field("quarterColor", &GasIndicatorUI::quarterColor);
    type.Field("gasCapacityUI", &GasIndicatorUI::gasCapacityUI).Required();
    type.Field("emptyGasTankUI", &GasIndicatorUI::emptyGasTankUI).Required();
    type.Field("animator", &GasIndicatorUI::animator).Required();
}

void GasIndicatorUI::SetTarget(const SceneObject& target) {
    if (const std::optional<Bounds> bounds = Model::BoundsOfTree(target)) {
        // The centre plus half the height is the top of the models: with the centre at 0.5, a half
        // height of 0.5 and an offset of 1, the gauge sits at height 2. A target without bounds
        // leaves it where it was.
        Object()->SetPosition(bounds->Center() + kUp * (bounds->Extents().y + heightOffset));
    }
}

void GasIndicatorUI::ShowCapacity(int current, int max, bool useAnimate) {
    // The fill jumps to its value here, as useAnimate concerns only the opening of the panel.
    UpdateCapacityDisplay(current, max, false);
    Show(false, useAnimate);
}

void GasIndicatorUI::ShowEmptyGasNotice(bool useAnimate) {
    Show(true, useAnimate);
}

void GasIndicatorUI::Show(bool empty, bool useAnimate) {
    gasCapacityUI->SetActive(!empty);
    emptyGasTankUI->SetActive(empty);
    useAnimate ? animator->AnimationOpen() : canvasGroup->SetAlpha(1);
}

void GasIndicatorUI::HideUI(bool instant) {
    instant ? canvasGroup->SetAlpha(0) : animator->AnimationClose();
}

void GasIndicatorUI::UpdateCapacityDisplay(int current, int max, bool useAnimate) {
    // A max of 0 is raised to 1, which avoids a division by zero.
    const float ratio = static_cast<float>(current) / static_cast<float>(std::max(max, 1));
    const int percentage = RoundToInt(ratio * 100);
    capacityText->SetText(fmt::format("{}%", percentage));
    // The limits are strict and use the rounded figure: 12 of 24 is 50 and takes halfColor, 6 of
    // 24 is 25 and takes quarterColor.
    fill->SetColor(percentage > 50 ? fullColor : percentage > 25 ? halfColor : quarterColor);

    // A tween still running from an earlier update would go on writing its own values over the new
    // fill, so it is stopped in both cases.
    Tween::CancelAll(fill->Object());
    if (!useAnimate) return fill->SetFill(ratio);
    Tween::Value(fill->Object(), fill->Fill(), ratio, 0.5f, {fill, &Image::SetFill}).With(Ease::OutCubic);
}

}  // namespace pundo
