#pragma once

#include "engine/core/Color.h"
#include "game/framework/pools/PooledComponent.h"
#include "game/items/screen/SlotViews.h"

namespace pundo {

class Button;
class Image;
class Text;

// A tab of the inventory screen. The current one has its two colours the other way round.
class InventoryTab : public Component {
public:
    static void Describe(Type<InventoryTab>& type);

    // False for the current tab, which can be pressed all the same.
    void SetInteract(bool state);

    Ref<Button> _button;
    Ref<Text> _textTMP;

private:
    Ref<Image> _btnImage;
    Color _selectedColor;
};

// The bag, a page at a time, with the quest bag behind a tab of its own.
class UIBagItemSlots : public UIBaseListItemSlots {
public:
    static void Describe(Type<UIBagItemSlots>& type);

    // Folds the page tabs and the sort buttons away. Beside a chest it shows the bag, and no quest tab.
    void SetUIDisplay(bool besideChest);
    void ChangeTab(int index);
    void ChangeToQuestTab();
    // Sorts what is in view: the page, or the quest bag.
    void SortItem(ItemSortTypeEnum sortType);

private:
    void OnEnable() override;
    void SubOrUnsubEvent(bool subscribe) override;
    int FirstSlot() const override { return _currTab * ButtonCount(); }
    void Initialize();
    void ShowGrid(bool questBag);

    Ref<SceneObject> _itemsParent;
    Ref<UIQuestBagItemSlots> _uiQuestBagItem;
    Ref<InventoryTab> bagTab;
    Ref<InventoryTab> questTab;
    Ref<SceneObject> _topTabGroup;
    Ref<InventoryTab> _topTabPrefab;
    PooledComponent<InventoryTab> _pooledTopTab;
    Ref<SceneObject> _sortingGroupGO;
    int _currTab = 0;  // index of the tab shown
};

}  // namespace pundo
