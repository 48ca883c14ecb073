#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/events/PointerEvent.h"
#include "game/items/inventory/ItemDataRuntime.h"

namespace pundo {

class Image;
class Text;

// One slot on a screen. It draws the item with its count or customer number, and hands drags and clicks to the mover.
class BaseItemSlotButtonScript : public Component,
                                 public PressHandler,
                                 public HoverHandler,
                                 public DragHandler,
                                 public DropHandler {
public:
    static void Describe(Type<BaseItemSlotButtonScript>& type);

    virtual InventoryTypeEnum ItemSlotType() const = 0;
    virtual bool IsChestSlot() const { return false; }
    // The slot's own record; null when there is no such slot.
    virtual ItemDataRuntime* RuntimeItemData() const;
    // Empty for an empty slot.
    Ref<BuildItem> Item() const;
    Sprite ItemIcon() const;

    // Null shows an empty slot.
    void SetData(const ItemDataRuntime* runtimeItem);
    // Hides the icon, or shows it again if the slot holds something.
    void SetActiveItem(bool active);
    void SetSelectedIndicator(bool active);
    void UpdateStockCount(int count);

    void OnPointerClick(const PointerEvent& event) override;
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
    bool AcceptsDrag(Vec2) const override { return isDraggable; }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnDrop(const PointerEvent& event) override;

    int ItemSlotIndex = 0;  // index of the slot

private:
    void SetStockIcon(std::optional<int> stockCount);
    void SetCustomerNumber(std::optional<int> number);

    Ref<Image> _itemImage;
    bool isDraggable = true;
    bool isClickableToMove = true;
    Ref<SceneObject> clickSelectedIndicator;
    Ref<SceneObject> stockIcon;
    Ref<Text> stockCountText;
    Ref<SceneObject> custNumberIcon;
    Ref<Text> custNumberText;
};

// A slot of the bag.
class BagItemSlotButtonScript : public BaseItemSlotButtonScript {
public:
    static void Describe(Type<BagItemSlotButtonScript>& type);
    InventoryTypeEnum ItemSlotType() const override { return InventoryTypeEnum::GlobalBag; }
};

// A slot of the quest bag.
class QuestBagItemSlotButtonScript : public BaseItemSlotButtonScript {
public:
    static void Describe(Type<QuestBagItemSlotButtonScript>& type);
    InventoryTypeEnum ItemSlotType() const override { return InventoryTypeEnum::QuestBag; }
};

// A hand slot, on the hotbar or on the inventory screen.
class HotbarButtonScript : public BaseItemSlotButtonScript {
public:
    static void Describe(Type<HotbarButtonScript>& type);
    InventoryTypeEnum ItemSlotType() const override { return InventoryTypeEnum::Hand; }
};

// A slot of the open chest. It counts as the bag's only in what it refuses.
class ChestItemSlotButtonScript : public BaseItemSlotButtonScript {
public:
    static void Describe(Type<ChestItemSlotButtonScript>& type);
    InventoryTypeEnum ItemSlotType() const override { return InventoryTypeEnum::GlobalBag; }
    bool IsChestSlot() const override { return true; }
    ItemDataRuntime* RuntimeItemData() const override;
};

}  // namespace pundo
