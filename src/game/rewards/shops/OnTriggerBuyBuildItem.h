#pragma once

#include "game/items/interaction/TriggerEventBaseClass.h"

namespace pundo {

class BuildItem;

// A counter that sells one item into the bag, at the item's own price.
class OnTriggerBuyBuildItem : public TriggerEventBaseClass {
public:
    static void Describe(Type<OnTriggerBuyBuildItem>& type);

    void Execute() override;
    std::optional<InteractionPrice> ShownPrice() const override;

    Event<> OnItemBought;
    // The same moment, for a listener that wants to know which counter sold.
    Event<Ref<OnTriggerBuyBuildItem>> onItemBoughtTrigger;

    Ref<BuildItem> _item;
    std::string appliedItemProperty;  // given to the bought item

protected:
    void OnFirstFrame() override;
};

}  // namespace pundo
