#pragma once

#include "engine/scene/Component.h"
#include "game/items/inventory/ItemDataRuntime.h"

namespace pundo {

class BaseItemSlotButtonScript;
class Chest;

// Mirrors a list of slots onto a fixed set of buttons for as long as it is shown. Buttons past the list's end are
// hidden.
class UIBaseListItemSlots : public Component {
public:
    static void Describe(Type<UIBaseListItemSlots>& type);

    void RefreshItemSlotPrefab();

protected:
    void OnEnable() override;
    void OnDisable() override { SubOrUnsubEvent(false); }
    // Follows the inventory that its buttons belong to.
    virtual void SubOrUnsubEvent(bool subscribe);
    // The slot that the first button shows.
    virtual int FirstSlot() const { return 0; }
    int ButtonCount() const { return static_cast<int>(listItemSlotPrefabs.size()); }

private:
    std::vector<Ref<BaseItemSlotButtonScript>> listItemSlotPrefabs;
};

// The hand's slots.
class UIHandItemSlots : public UIBaseListItemSlots {
public:
    static void Describe(Type<UIHandItemSlots>& type);
};

// The quest bag's slots.
class UIQuestBagItemSlots : public UIBaseListItemSlots {
public:
    static void Describe(Type<UIQuestBagItemSlots>& type);

    void SortItem(ItemSortTypeEnum sortType);
};

// The slots of the open chest.
class UIChestItemSlots : public UIBaseListItemSlots {
public:
    static void Describe(Type<UIChestItemSlots>& type);

private:
    void SubOrUnsubEvent(bool subscribe) override;

    Ref<Chest> shownChest;
};

}  // namespace pundo
