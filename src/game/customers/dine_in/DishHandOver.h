#pragma once

#include "game/items/interaction/kinds/OnTriggerGiveItem.h"

namespace pundo {

// The diner's side of serving a bowl. Its prompt names the diner that the bowl in hand is for: "Serve bowl 01" at that
// diner, and at any other the diner it is for, so that the bowl is not offered to the wrong one.
class DishHandOver : public OnTriggerGiveItem {
public:
    static void Describe(Type<DishHandOver>& type);

    PromptName ShownName() const override;
};

}  // namespace pundo
