#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "game/ui/IUIScreen.h"

namespace pundo {

class AnimationOpenClose;
class Rect;
class ToolsWheelUIGrid;

// The screen that lays the unlocked tools out on a circle, clockwise from the top.
class ToolsWheelUIScreen : public Component, public IUIScreen {
public:
    static void Describe(Type<ToolsWheelUIScreen>& type);

    void OpenMenu() override;
    void CloseMenu() override;
    // Puts the tool away, and leaves the wheel as it is.
    void OnClickHand();

private:
    void RefreshWheel();

    std::vector<Ref<AnimationOpenClose>> anims;
    std::vector<Ref<ToolsWheelUIGrid>> wheelGrids;  // by the tools' order
    Ref<Rect> wheelCenter;
    float gridDistanceFromCenter = 0;
};

}  // namespace pundo
