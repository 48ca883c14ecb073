#pragma once

#include "game/items/definitions/ItemData.h"
#include "game/items/interaction/TriggerEventBaseClass.h"

namespace pundo {

class BuildItem;

// Takes the item in the player's hand. It is offered only while the player holds one that it wants.
class OnTriggerGiveItem : public TriggerEventBaseClass {
public:
    static void Describe(Type<OnTriggerGiveItem>& type);

    void Execute() override;
    bool IsOffered() const override { return CheckItem(); }
    void CheckAndGiveItem();
    // Whether the held item qualifies.
    bool CheckItem() const;
    bool Accepts(Ref<SceneObject> object) const;

    // An item qualifies by its bag type or by its id.
    std::vector<ItemBagTypeEnum> requiredItemTypes;
    std::vector<Ref<BuildItem>> requiredItems;
    std::vector<std::string> requiredItemProperties;  // when there are any, its properties must be one of them
    Event<Ref<BuildItem>> OnItemGiven;
    Event<Ref<SceneObject>> OnObjectGiven;
    Event<> OnNotEnoughItems;

protected:
    std::string notTheRequiredItemStringID = "not-the-required-item";
    bool immediateDestroyGivenItem = true;
};

}  // namespace pundo
