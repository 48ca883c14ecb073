#pragma once

#include "game/player/tools/base/TargetInteractablePickableBaseClass.h"

namespace pundo {

class ItemShelfContainer;

// What a held stock box is aimed at to fill a row. The stroke's source is the box.
class ItemShelfRowInteract : public TargetInteractablePickableBaseClass {
public:
    static void Describe(Type<ItemShelfRowInteract>& type);

    void Interacted(const ToolStroke& stroke) override;

    Ref<ItemShelfContainer> itemContainer;
};

}  // namespace pundo
