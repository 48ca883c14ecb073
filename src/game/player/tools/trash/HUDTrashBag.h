#pragma once

#include "game/player/tools/base/GradientBar.h"

namespace pundo {

class TrashBagTool;

// How full the trash bag is.
class TrashBagBar : public GradientBar {
public:
    static void Describe(Type<TrashBagBar>& type);
};

// The trash bag's part of the HUD. It is also how the saved game finds the bag.
class HUDTrashBag : public Component {
public:
    static void Describe(Type<HUDTrashBag>& type);
    // Empty in a scene without one.
    static Ref<HUDTrashBag> Find();

    Ref<TrashBagBar> bar;
    Ref<TrashBagTool> tool;
};

}  // namespace pundo
