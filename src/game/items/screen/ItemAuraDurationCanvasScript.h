#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace pundo {

class Image;
class Slider;

// The small bar over an aura item that shows how much of its time is left.
class ItemAuraDurationCanvasScript : public Component {
public:
    static void Describe(Type<ItemAuraDurationCanvasScript>& type);

    void UpdateBarFill(float fill);  // 0..1

private:
    Ref<Slider> barFillImage;
    Ref<Image> fillImage;
    Color highColor{0, 1, 0, 1};
    Color lowColor{1, 0, 0, 1};
    float lowColorThreshold = 0.25f;  // fraction of the time left
};

}  // namespace pundo
