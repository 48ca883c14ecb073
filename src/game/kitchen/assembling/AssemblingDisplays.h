#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace pundo {

class AnimationOpenClose;
class Image;
class Text;
struct Sprite;

// The label over an ingredient: its stock against its limit.
class IngredientCountIcon : public Component {
public:
    static void Describe(Type<IngredientCountIcon>& type);

    void SetIcon(const Sprite& sprite);
    void UpdateCounter(int value, int max);

private:
    Ref<Text> counter;
    Ref<Image> ingredientIcon;
    Color normalColor = kWhite;
    Color overflowColor{1, 0, 0, 1};
};

// The canvas that holds a station's stock labels.
class IngredientCounterCanvas : public Component {
public:
    static void Describe(Type<IngredientCounterCanvas>& type);

    void ShowCanvas(bool enable);

private:
    Ref<AnimationOpenClose> anim;
};

// Panels that open and close together.
class AssemblingSystemUI : public Component {
public:
    static void Describe(Type<AssemblingSystemUI>& type);

    void ShowUI() { Animate(true); }
    void HideUI() { Animate(false); }
    // While the panels are moving, these act on the next frame.
    void TryShowUI() { StartRoutine(AnimateWhenReady(true)); }
    void TryHideUI() { StartRoutine(AnimateWhenReady(false)); }

private:
    void Animate(bool open);
    Routine AnimateWhenReady(bool open);

    std::vector<Ref<AnimationOpenClose>> listOfUI;
    bool _IsFinishAnimating = false;
};

}  // namespace pundo
