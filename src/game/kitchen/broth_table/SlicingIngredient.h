#pragma once

#include <vector>
#include "engine/core/Easing.h"
#include "engine/scene/Component.h"

namespace pundo {

// An ingredient on the board, made of pieces that come apart as it is chopped.
class SlicingIngredient : public Component {
public:
    static void Describe(Type<SlicingIngredient>& type);

    // The values are those of the cut bar.
    void PlaySliceAnimation(float currentValue, float maxValue);
    void ResetParts();

    std::vector<Ref<SceneObject>> slicedParts;  // in cutting order

private:
    void OnCreate() override;
    // Pushes that piece and the uncut rest further left.
    void AnimatePart(int index);

    float slideDistance = 0.2f;   // metres
    float slideDuration = 0.15f;  // seconds
    Ease easeType = Ease::OutQuad;
    std::vector<Vec3> _initialLocalPositions;
    int _currentPartIndex = 0;  // index of the next part to fall
};

}  // namespace pundo
