#pragma once

#include "engine/scene/Component.h"

namespace pundo {

class Rect;

// Stacks its children at their own sizes, and takes their length. It does so when they come or go, not when they grow.
class FlexibleLayoutGroup : public Component {
public:
    enum class LayoutMode { Vertical, Horizontal };
    enum class Alignment { Start, Center, End };  // across the stack

    static void Describe(Type<FlexibleLayoutGroup>& type);
    static void ForceTopLeftAnchor(Rect& rect);

    void Rebuild();
    void CheckForRebuild();

private:
    void OnEnable() override;
    void OnChildrenChanged() override { _dirty = true; }
    void OnLateFrame() override { CheckForRebuild(); }

    LayoutMode layoutMode = LayoutMode::Vertical;
    Alignment alignment = Alignment::Start;
    float spacing = 10;        // canvas units, as are the paddings
    float paddingTop = 10;     // canvas units
    float paddingBottom = 10;  // canvas units
    float paddingLeft = 10;    // canvas units
    float paddingRight = 10;   // canvas units
    bool autoRebuildOnEnable = true;
    bool _dirty = false;
};

}  // namespace pundo
