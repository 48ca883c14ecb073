#pragma once

#include <vector>

#include "game/ui/AnimatedScreen.h"

namespace pundo {

class AnimationOpenClose;
class Rect;
class ToolsWheelUIGrid;

// The screen that lays the unlocked tools out on a circle, clockwise from the top.
class ToolsWheelUIScreen : public AnimatedScreen {
public:
    static void Describe(Type<ToolsWheelUIScreen>& type);

    void OpenMenu() override;
    // Puts the tool away, and leaves the wheel as it is.
    void OnClickHand();

private:
    void RefreshWheel();

    std::vector<Ref<ToolsWheelUIGrid>> wheelGrids;  // by the tools' order
    Ref<Rect> wheelCenter;
    float gridDistanceFromCenter = 0;  // UI units, the radius of the circle of buttons
};

}  // namespace pundo
