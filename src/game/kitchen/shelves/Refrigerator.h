#pragma once

#include <vector>
#include "engine/core/Event.h"
#include "game/items/furnishing/BaseFurniture.h"
#include "game/items/inventory/IItemProperties.h"
#include "game/kitchen/shelves/ProductItemTag.h"
#include "game/player/hands/ICanPickablePickedUp.h"

namespace pundo {

class Animator;
class BuildItem;
class ItemShelfContainer;

// The drinks fridge, which keeps its drinks when it is moved. Its properties name the product, index and count of each
// row in use: "drink-qamua~0~5|drink-unta~2~0".
class Refrigerator : public BaseFurniture, public IItemProperties, public ICanPickablePickedUp {
public:
    static void Describe(Type<Refrigerator>& type);

    void OnFurniturePlace() override;
    void OnFurniturePickedUp() override;
    bool CanPickUp() override;
    std::string GetItemProperties() const override;
    void SetItemProperties(const std::string& properties) override;

    void OpenDoor() { SetDoorOpen(true); }
    void CloseDoor() { SetDoorOpen(false); }
    void EnableShelfStocking(bool enable);
    // While the drinks staff is at the fridge, the rows refuse the player.
    void DisableAllRowInteraction(bool disable);

    bool IsShelfEmpty() const;
    bool IsFridgeContainItem(const BuildItem& item) const { return static_cast<bool>(GetRowWithItemWithStock(item)); }
    // The first such row, or none.
    Ref<ItemShelfContainer> GetRowWithItem(const BuildItem& item) const;
    Ref<ItemShelfContainer> GetRowWithItemWithStock(const BuildItem& item) const;

    std::vector<Ref<ItemShelfContainer>> itemContainer;
    Ref<SceneObject> staffPos;
    Ref<Component> reservedStaff;  // the staff member who is taking drinks
    Event<> OnPickedUp;
    bool IsActive = false;  // it stands where it is allowed to
    bool IsDoorOpen = false;

private:
    void InitShelf();
    void EnableRestockItemInteractions(bool enable);
    void SetDoorOpen(bool open);

    ProductTags productType;
    Ref<Animator> doorAnim;
    Ref<SceneObject> openDoorTrigger;
    Ref<Collider> doorCollider;
    Ref<Collider> frontCollider;  // keeps the look away from the rows while the door is shut
};

// The volume in front of a fridge. It does not count its visitors: the first to leave shuts the door.
class RefrigeratorDoorTrigger : public Component {
public:
    enum class TriggerType { None, Player, Staff, PlayerAndStaff };

    static void Describe(Type<RefrigeratorDoorTrigger>& type);

    bool IsTriggerAllowed(const Collider& other) const;

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    TriggerType allowedType = TriggerType::None;  // None lets everything in
    Event<> onEnterTrigger;
    Event<> onExitTrigger;
};

}  // namespace pundo
