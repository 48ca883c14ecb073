/*
 * Slides the pieces of an ingredient apart as the value passed in falls. OnCreate records where
 * each piece rests, and AnimatePart and ResetParts both place pieces from that record, so it must
 * run first. PlaySliceAnimation skips an index already played until ResetParts starts the count
 * again.
 */
#include "game/kitchen/broth_table/SlicingIngredient.h"

#include "engine/core/Lists.h"
#include "engine/data/Type.h"

namespace pundo {

void SlicingIngredient::Describe(Type<SlicingIngredient>& type) {
    type.Field("slicedParts", &SlicingIngredient::slicedParts);
    type.Field("slideDistance", &SlicingIngredient::slideDistance);
    type.Field("slideDuration", &SlicingIngredient::slideDuration);
    type.Field("easeType", &SlicingIngredient::easeType);
}

void SlicingIngredient::OnCreate() {
    for (const Ref<SceneObject>& part : slicedParts) _initialLocalPositions.push_back(part->LocalPosition());
}

void SlicingIngredient::PlaySliceAnimation(float currentValue, float maxValue) {
    const int count = Count(slicedParts);
    if (count == 0) return;
    // With 4 pieces and a maximum of 8, each piece covers 2: at 5 left, 2.99 / 2 gives index 1.
    // The 0.01 keeps an exact boundary with the earlier piece, so 6 left still gives 0.
    const int index = Clamp(FloorToInt((maxValue - currentValue - 0.01f) / (maxValue / count)), 0, count - 1);
    if (index < _currentPartIndex) return;
    AnimatePart(index);
    _currentPartIndex = index + 1;
}

void SlicingIngredient::AnimatePart(int index) {
    // Offsets count from the resting places, so they don't add up: at 0.2, index 2 puts the rest
    // 0.4 from home.
    const Vec3 slide = kRight * (slideDistance * index);
    for (int i = index; i < Count(slicedParts); ++i) {
        Tween::CancelAll(slicedParts[i]);
        Tween::MoveLocal(slicedParts[i], _initialLocalPositions.at(i) - slide, slideDuration).With(easeType);
    }
}

void SlicingIngredient::ResetParts() {
    _currentPartIndex = 0;
    for (int i = 0; i < Count(slicedParts); ++i) {
        // A slide still running would carry the piece away again after the reset.
        Tween::CancelAll(slicedParts[i]);
        slicedParts[i]->SetActive(true);
        slicedParts[i]->SetLocalPosition(_initialLocalPositions.at(i));
    }
}

}  // namespace pundo
