#pragma once

#include <vector>
#include "engine/core/Color.h"
#include "engine/ui/Sprite.h"
#include "game/customers/presentation/LookAtCamScript.h"

namespace pundo {

class AnimationOpenClose;
class Image;
class Text;
class UiGroup;

// The crackers seen through a can's window, layer by layer.
class CrispCanContentVisual : public Component {
public:
    struct ContentVisual {
        static void Describe(Type<ContentVisual>& type);

        float threshold = 0;  // percent; it shows above this
        Ref<SceneObject> visual;
    };

    static void Describe(Type<CrispCanContentVisual>& type);

    void SetVisual(float percent);

private:
    std::vector<ContentVisual> visuals;
};

// The count over a can that the player looks at.
class CrispCanCounterCanvas : public LookAtCamScript {
public:
    static void Describe(Type<CrispCanCounterCanvas>& type);

    void SetCounter(const Sprite& itemIcon, int amount, int maxAmount);
    void UpdateCounter(int amount, int maxAmount);
    // A can that was never filled has nothing to show.
    void ShowCanvas(bool instant);
    void HideCanvas(bool instant);

    bool HasSetContent = false;

private:
    void OnFirstFrame() override;

    Ref<Image> icon;
    Ref<Text> counterText;
    Ref<AnimationOpenClose> anim;
    Ref<UiGroup> canvasGroup;
    Color normalTextColor = kWhite;
    Color overflowTextColor{1, 0, 0, 1};
};

}  // namespace pundo
