/*
 * Shows the bag one page at a time and switches between its pages and the quest bag. Initialize
 * works out the page count and builds the page tabs on enabling and whenever the slot amount
 * changes, then goes through ChangeTab, which fills the grid. _currTab drives both the slot
 * offset, through FirstSlot, and the tab colours.
 */
#include "game/items/screen/UIBagItemSlots.h"

#include "engine/data/Type.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "game/items/inventory/InventoryManager.h"
#include "game/items/screen/UISwapItemSlot.h"

namespace pundo {
namespace {

void CancelMove() {
    if (const auto mover = UISwapItemSlot::Existing()) mover->CancelMove();
}

}  // namespace

void InventoryTab::Describe(Type<InventoryTab>& type) {
    type.Field("button", &InventoryTab::_button).Required();
    type.Field("text", &InventoryTab::_textTMP).Required();
    type.Field("btnImage", &InventoryTab::_btnImage).Required();
    type.Field("selectedColor", &InventoryTab::_selectedColor);
}

void InventoryTab::SetInteract(bool state) {
    _textTMP->SetColor(state ? kWhite : _selectedColor);
    _btnImage->SetColor(state ? _selectedColor : kWhite);
}

void UIBagItemSlots::Describe(Type<UIBagItemSlots>& type) {
    using Self = UIBagItemSlots;
    type.Base<UIBaseListItemSlots>();
    type.Field("itemsParent", &Self::_itemsParent).Required();
    type.Field("uiQuestBagItem", &Self::_uiQuestBagItem).Required();
    type.Field("bagTab", &Self::bagTab).Required();
    type.Field("questTab", &Self::questTab).Required();
    type.Field("topTabGroup", &Self::_topTabGroup).Required();
    type.Field("topTabPrefab", &Self::_topTabPrefab).Required();
    type.Field("sortingGroup", &Self::_sortingGroupGO).Required();
    type.Operation("ChangeTab", &Self::ChangeTab);
    type.Operation("ChangeToQuestTab", &Self::ChangeToQuestTab);
    type.Operation("SortItem", &Self::SortItem);
}

void UIBagItemSlots::OnEnable() {
    // The base OnEnable is not called: Initialize ends in ChangeTab, which does the refresh.
    SubOrUnsubEvent(true);
    Initialize();
}

void UIBagItemSlots::SubOrUnsubEvent(bool subscribe) {
    UIBaseListItemSlots::SubOrUnsubEvent(subscribe);
    const auto inventory = InventoryManager::Existing();
    if (!inventory) return;
    inventory->onListGlobalBagItemSlotAmountChanged.RemoveOwner(this);
    if (subscribe) inventory->onListGlobalBagItemSlotAmountChanged.Add(this, &UIBagItemSlots::Initialize);
}

void UIBagItemSlots::Initialize() {
    // Rounds up: with 10 buttons, 25 slots give (25 + 9) / 10 = 3 pages and 20 slots give 2. There
    // must be at least one button, or this divides by zero.
    const int pages = (InventoryManager::Instance()->MaxGlobalBagItemAmount() + ButtonCount() - 1) / ButtonCount();
    _pooledTopTab.Show(pages, _topTabPrefab, _topTabGroup, [this](int page, InventoryTab& tab) {
        tab._textTMP->SetText(std::to_string(page + 1));
        // Tabs come from a pool and are set up again on each run, so without this one press would
        // call ChangeTab several times.
        tab._button->onClick.RemoveAll();
        tab._button->onClick.Add(this, [this, page] { ChangeTab(page); });
    });
    // Keeps the page if it still exists: page 2 survives with 3 pages, but falls back to 0 with 2.
    ChangeTab(_currTab < pages ? _currTab : 0);
}

void UIBagItemSlots::SetUIDisplay(bool besideChest) {
    _topTabGroup->SetActive(false);
    _sortingGroupGO->SetActive(false);
    questTab->SetActive(!besideChest);
    if (besideChest) ShowGrid(false);
}

void UIBagItemSlots::ChangeTab(int index) {
    // A selection is a button, which on another page would stand for another item.
    if (index != _currTab) CancelMove();
    // Set before the two calls below, which both read it. ShowGrid(false) also brings the bag back
    // when the quest bag was in view.
    _currTab = index;
    ShowGrid(false);
    RefreshItemSlotPrefab();
}

void UIBagItemSlots::ChangeToQuestTab() {
    // _currTab and any selected slot are kept, since the bag's buttons go on standing for the same
    // items.
    ShowGrid(true);
}

void UIBagItemSlots::ShowGrid(bool questBag) {
    _itemsParent->SetActive(!questBag);
    _uiQuestBagItem->SetActive(questBag);
    bagTab->SetInteract(questBag);
    questTab->SetInteract(!questBag);
    for (int page = 0; page < _pooledTopTab.Count(); ++page) {
        // While the quest bag is in view no page counts as current, so the page tabs then share
        // the look of tabs that are not shown.
        _pooledTopTab[page]->SetInteract(questBag || page != _currTab);
    }
}

void UIBagItemSlots::SortItem(ItemSortTypeEnum sortType) {
    // Sorting puts other items behind the buttons, so a pending move would end up with the wrong
    // one.
    CancelMove();
    if (_uiQuestBagItem->Object()->IsActiveSelf()) return _uiQuestBagItem->SortItem(sortType);
    // Limits the sort to the page: on page 2 with 10 buttons the bounds are 20 and 30.
    InventoryManager::Instance()->SortItem(InventoryTypeEnum::GlobalBag, sortType, true, FirstSlot(),
                                           FirstSlot() + ButtonCount());
    RefreshItemSlotPrefab();
}

}  // namespace pundo
