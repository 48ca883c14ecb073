#pragma once

#include "engine/scene/Component.h"

namespace pundo {

// Shows one of its object's children, drawn by chance, and hides the rest.
class ChildRandomizer : public Component {
public:
    static void Describe(Type<ChildRandomizer>& type);

    void RandomizeChild();
    // A negative index shows none, and one beyond the last child a drawn one.
    void ApplyActiveChildIdx(int idx);

    int childRandomIdx = -1;  // index of the child shown, -1 before the draw

private:
    void OnCreate() override { RandomizeChild(); }

    bool canAllInactive = false;
};

}  // namespace pundo
