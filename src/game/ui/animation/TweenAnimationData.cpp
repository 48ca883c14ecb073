/*
 * Reads animation steps and their values from data. A value becomes a Vec4 that does not know its
 * own kind; the AnimationTypeEnum of the step decides later which components count. Changing the
 * object is left to TweenAnimationController.
 */
#include "game/ui/animation/TweenAnimationData.h"

#include "engine/core/Format.h"
#include "engine/data/Node.h"
#include "engine/data/Resources.h"
#include "game/ui/animation/TweenAnimationController.h"

namespace pundo {

TweenValue TweenValue::FromNode(const Node& node) {
    if (node.IsList()) {
        // Checked before the loop, since a fifth number would be written past the end of the Vec4.
        if (Count(node.items) > Vec4::length()) node.Fail("a value has four numbers at most");
        TweenValue parts;
        // Components that the list leaves out stay 0: two numbers 1 and 2 give (1, 2, 0, 0).
        for (int i = 0; i < Count(node.items); ++i) parts.value[i] = node.items[i].AsFloat();
        return parts;
    }
    const std::string& text = node.AsString();
    // One number fills all four components, so 2 serves as an even scale and 0.5 as an alpha in x.
    // It is tried before the palette, so a palette name that parses as a number would not be
    // found.
    if (const std::optional<float> number = ParseFloat(text)) return {Vec4(*number)};
    const std::optional<Color> color = text.starts_with('#') ? Color::FromHex(text) : Resources::PaletteColor(text);
    if (!color) node.Fail("neither a number nor a colour: " + text);
    return {color->ToVec4()};
}

void TweenAnimationData::Describe(Type<TweenAnimationData>& type) {
    type.Field("type", &TweenAnimationData::AnimationTypeEnum);
    type.Field("from", &TweenAnimationData::ValueFrom);
    type.Field("to", &TweenAnimationData::ValueTo);
    type.Field("add", &TweenAnimationData::IsAddValueFrom);
    type.Field("changeBack", &TweenAnimationData::ChangeBackToOrigValue);
    type.Field("delay", &TweenAnimationData::StartDelay);
    type.Field("duration", &TweenAnimationData::Duration);
    type.Field("realTime", &TweenAnimationData::IgnoreTimeScale);
    type.Field("ease", &TweenAnimationData::Easing);
    type.Field("curve", &TweenAnimationData::AnimationCurve);
}

// callOnComplete matters only together with cancelObj: it decides whether the cancelled tweens
// still run their completions.
void TweenAnimationData::InstanteChangeValueTo(Ref<SceneObject> object, bool cancelObj, bool callOnComplete) const {
    TweenAnimationController::InstantChangeValueTo(object, *this, cancelObj, callOnComplete);
}

void TweenAnimationDataAsset::Describe(Type<TweenAnimationDataAsset>& type) {
    type.Field("TweenAnimData", &TweenAnimationDataAsset::TweenAnimData);
    type.Field("AnimateTargetEnum", &TweenAnimationDataAsset::AnimateTargetEnum);
    type.Field("IntervalPerChild", &TweenAnimationDataAsset::IntervalPerChild);
}

}  // namespace pundo
