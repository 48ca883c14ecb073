#pragma once

#include "engine/core/Color.h"
#include "game/customers/presentation/LookAtCamScript.h"

namespace pundo {

class AnimationOpenClose;
class Image;
class Text;
class UiGroup;

// The gauge above the installed tank, or the notice that it is empty.
class GasIndicatorUI : public LookAtCamScript {
public:
    static void Describe(Type<GasIndicatorUI>& type);

    // Moves above the target's models.
    void SetTarget(const SceneObject& target);
    void ShowCapacity(int current, int max, bool useAnimate);
    void UpdateCapacityDisplay(int current, int max, bool useAnimate);
    void ShowEmptyGasNotice(bool useAnimate);
    void HideUI(bool instant);

private:
    void Show(bool empty, bool useAnimate);

    Ref<Text> capacityText;
    Ref<Image> fill;
    Ref<UiGroup> canvasGroup;
    float heightOffset = 1;  // metres
    Color fullColor, halfColor, quarterColor;
    Ref<SceneObject> gasCapacityUI;
    Ref<SceneObject> emptyGasTankUI;
    Ref<AnimationOpenClose> animator;
};

}  // namespace pundo
