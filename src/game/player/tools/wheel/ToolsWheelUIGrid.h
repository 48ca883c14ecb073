#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "engine/ui/Sprite.h"
#include "game/player/tools/ToolTypeEnum.h"

namespace pundo {

class Button;
class Image;
class LanguageText;
class Rect;

// The button of one tool. Pressing it takes the tool in hand and closes the screen.
class ToolsWheelUIGrid : public Component {
public:
    static void Describe(Type<ToolsWheelUIGrid>& type);

    // The index is the tool's hand slot.
    void RefreshUI(const Sprite& toolIcon, int idx, ToolTypeEnum toolType);
    void SetSelectedIndicator(bool active);

    Ref<Rect> rectTransform;

private:
    Ref<Button> btn;
    Ref<Image> toolIconImg;
    Ref<LanguageText> toolNameText;
    Ref<SceneObject> selectedIndicator;
    Ref<Image> selectedBG;
    Color selectedColor;
    Color unSelectedColor;
};

}  // namespace pundo
