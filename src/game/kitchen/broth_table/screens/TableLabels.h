#pragma once

#include <vector>
#include "engine/scene/Component.h"

namespace pundo {

class AnimationOpenClose;
class Slider;
class Text;

// The pips over the stove or the timer.
class UIFloatingKaldu : public Component {
public:
    static void Describe(Type<UIFloatingKaldu>& type);

    void SetLevel(int value);
    void ShowCanvas(bool shown);

private:
    Ref<AnimationOpenClose> anim;
    std::vector<Ref<SceneObject>> _img;
};

// The price on a tray.
class KalduIngredientPriceCanvas : public Component {
public:
    static void Describe(Type<KalduIngredientPriceCanvas>& type);

    void SetAmount(float amount);
    void ShowCanvas(bool shown);

private:
    Ref<Text> price;
    Ref<AnimationOpenClose> anim;
};

// How much chopping the unit on the board still needs.
class UISlicingBar : public Component {
public:
    static void Describe(Type<UISlicingBar>& type);

    void Show() { container->SetActive(true); }
    void Hide() { container->SetActive(false); }
    void UpdateBar(float current, float max);

private:
    Ref<SceneObject> container;
    Ref<Slider> slider;
};

}  // namespace pundo
