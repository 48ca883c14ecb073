/*
 * Runs the order panel: a list of rows for each tab, and one pinned card for the selected ticket.
 * Opening rebuilds everything from the kitchen and then follows its events until the panel hides.
 * The kitchen's SelectedOrder decides what is pinned; the old card slides out before the new one
 * slides in, and _isPinningEntry holds back further changes meanwhile. Rows come from a pool
 * through GetEntry and go back through OnEntryHidden.
 */
#include "game/kitchen/screen/UICustomerOrder.h"

#include "engine/data/Type.h"
#include "engine/ui/Rect.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/ScrollView.h"
#include "game/kitchen/orders/PundoSystem.h"
#include "game/kitchen/screen/OrderEntries.h"

namespace pundo {

namespace {

constexpr int kPreparedEntries = 10;
constexpr float kPinnedAreaHeight = 165;
constexpr float kPinnedAreaSeconds = 0.5f;

int TabOf(const OrderTicket& ticket) {
    // The value of the order type serves as tab index, so the tabs have to be numbered like the
    // enum.
    return static_cast<int>(ticket.orderType);
}

}  // namespace

void UICustomerOrder::Describe(Type<UICustomerOrder>& type) {
    using Self = UICustomerOrder;
    type.Base<SidePanel>();
    type.Field("entryPrefab", &Self::entryPrefab).Required();
    type.Field("entryCaches", &Self::entryCaches).Required();
    type.Field("tabButtons", &Self::tabButtons);
    type.Field("scrollRect", &Self::scrollRect).Required();
    type.Field("dineInScrollViewContent", &Self::dineInScrollViewContent).Required();
    type.Field("takeAwayScrollViewContent", &Self::takeAwayScrollViewContent).Required();
    type.Field("noOrderNotice", &Self::noOrderNotice).Required();
    type.Field("pinnedArea", &Self::pinnedArea).Required();
    type.Field("pinnedEntry", &Self::pinnedEntry).Required();
    type.Operation("SwitchTab", [](Self& panel, int tabIndex) {
        if (tabIndex != panel._currentTab) panel.SetTab(tabIndex);
    });
}

void UICustomerOrder::InitializeUI() {
    _entryList.InitializePooledMono(kPreparedEntries, entryPrefab, entryCaches, {});
    // Puts the prepared rows in the same state as returned ones: no height, no ticket, inactive
    // and outside the lists.
    for (const Entry& entry : _entryList.ListPooledMono()) OnEntryHidden(*entry);
    for (const auto& tab : tabButtons) tab->SetNewNotif(false);
    HideUI(true);
}

void UICustomerOrder::OnShowing() {
    ResetAllEntries();
    // Comes before the tickets are added, because AddCustomerOrderQueue compares each one with the
    // current tab to decide on the new-ticket mark.
    SetTab(0);
    InitializeOrderList();

    PundoSystem& kitchen = *PundoSystem::Instance();
    kitchen.onOrderAdded.Add(this, &UICustomerOrder::AddCustomerOrderQueue);
    kitchen.onOrderRemove.Add(this, &UICustomerOrder::RemoveCustomerOrederQueue);
    kitchen.onOrderFinish.Add(this, &UICustomerOrder::RemoveCustomerOrederQueue);
}

void UICustomerOrder::OnHiding() {
    PundoSystem& kitchen = *PundoSystem::Instance();
    for (EventBase* event : {&kitchen.onOrderAdded, &kitchen.onOrderRemove, &kitchen.onOrderFinish}) {
        // Changes made while the panel is hidden are not followed; the next OnShowing rebuilds the
        // lists.
        event->RemoveOwner(this);
    }
}

// Closing any ticket moves the selection, and the pin must always show whom the next bowl is for.
void UICustomerOrder::OnFrame() {
    // Without the check of _isPinningEntry, each frame of a slide would start another switch.
    if (IsUiShown() && !_isPinningEntry && pinnedEntry->CustomerOrder != PundoSystem::Instance()->SelectedOrder) {
        CheckForNextOrder();
    }
}

Ref<Rect> UICustomerOrder::GetTab(int tabIndex) const {
    return tabIndex == 0 ? dineInScrollViewContent : takeAwayScrollViewContent;
}

void UICustomerOrder::SetTab(int tabIndex) {
    _currentTab = tabIndex;
    for (const auto& tab : tabButtons) {
        tab->SetSelected(tab->tabIndex == tabIndex);
        GetTab(tab->tabIndex)->SetActive(tab->tabIndex == tabIndex);
    }
    // Here the index is a position in tabButtons, while the loop above compares tabIndex, so the
    // button at position 1 must carry tabIndex 1.
    tabButtons.at(tabIndex)->SetNewNotif(false);

    const Ref<Rect> list = GetTab(tabIndex);
    scrollRect->SetContent(list);
    list->SetOffset(_defaultTabPosition);
    list->TweenOffset(Vec2(0), UIOrderTicketView::kSlideSeconds).With(Ease::OutCubic);
    SetNoOrderNotice();
}

void UICustomerOrder::SetNoOrderNotice() {
    noOrderNotice->SetActive(GetTab(_currentTab)->Object()->ChildCount() == 0);
}

void UICustomerOrder::EnablePinnedArea(bool enable, bool animate) {
    if (std::exchange(_isPinAreaActive, enable) == enable) return;
    pinnedArea->SetActive(enable);

    const Ref<Rect> view = scrollRect->Get<Rect>();
    const auto giveUp = [view](float height) {
        // For 165 the view gets 165 units shorter and its offset becomes -82.5. With a centred
        // pivot and y pointing up, that frees a strip at the top and leaves the bottom edge in
        // place.
        view->SetSizeOffset({0, -height});
        view->SetOffset({0, -height / 2});
    };
    const float height = enable ? kPinnedAreaHeight : 0;
    Tween::CancelAll(view->Object());
    if (!animate) return giveUp(height);
    // Runs from the opposite state: 0 to 165 when enabling, 165 to 0 when disabling.
    Tween::Value(view->Object(), kPinnedAreaHeight - height, height, kPinnedAreaSeconds, {view, giveUp})
        .With(Ease::OutCubic);
}

void UICustomerOrder::UpdateTabPinStatus() {
    const OrderTicketPtr& pinned = pinnedEntry->CustomerOrder;
    for (const auto& tab : tabButtons) tab->SetPinnedItem(pinned && TabOf(*pinned) == tab->tabIndex);
}

void UICustomerOrder::InitializeOrderList() {
    const PundoSystem& kitchen = *PundoSystem::Instance();
    if (!kitchen.HasOrderTicket()) return;

    const OrderTicketPtr selected = kitchen.SelectedOrder;
    // Opened without animation here, so the animated request in PinOrderEntry finds the area
    // already open and does nothing.
    EnablePinnedArea(true, false);
    PinOrderEntry(selected && selected->customer && selected->order ? selected : kitchen.GetFirstOrderInQueue());
    for (const OrderTicketPtr& ticket : kitchen.GetCustomerOrder(false)) AddCustomerOrderQueue(ticket);
}

void UICustomerOrder::AddCustomerOrderQueue(OrderTicketPtr ticket) {
    PundoSystem& kitchen = *PundoSystem::Instance();
    // May select the very ticket that was just added. It then gets no row, and OnFrame pins it.
    if (!kitchen.SelectedOrder) kitchen.SelectOrder(kitchen.GetFirstOrderInQueue());
    if (ticket == kitchen.SelectedOrder) return;

    const Entry entry = GetEntry();
    entry->Object()->SetParent(GetTab(TabOf(*ticket))->Object(), false);
    // The place follows the customer number, not the time of adding: customer 3 asks for index 2,
    // also when the ticket comes back from the pin.
    entry->Object()->SetSiblingIndex(ticket->CustomerNumber() - 1);
    entry->SetActive(true);
    entry->SetOrderInfo(ticket);
    entry->ShowEntry();
    if (TabOf(*ticket) != _currentTab) tabButtons.at(TabOf(*ticket))->SetNewNotif(true);
    SetNoOrderNotice();
}

void UICustomerOrder::RemoveCustomerOrederQueue(OrderTicketPtr ticket) {
    for (const Entry& entry : _entryList.ListPooledMono()) {
        // A ticket without a row, such as the pinned one, changes nothing here. A row is returned
        // only after its card has slid out.
        if (entry->CustomerOrder == ticket) entry->HideEntry({this, [this, entry] { OnEntryHidden(*entry); }});
    }
}

UICustomerOrder::Entry UICustomerOrder::GetEntry() {
    const Entry entry = _entryList.Add(entryPrefab, entryCaches);
    // Rows are reused, so the handler of an earlier use has to go, or one click would run it
    // twice.
    entry->entryButton->onClick.RemoveOwner(this);
    entry->entryButton->onClick.Add(this, [this, entry] { TryToPinEntry(entry); });
    return entry;
}

void UICustomerOrder::OnEntryHidden(UICustomerOrderEntry& entry) {
    _entryList.ReturnItemMono(entry.Object(), [](int, UICustomerOrderEntry&) {});
    entry.ForceHideEntry();
    entry.SetActive(false);
    // Has to leave the list before the notice is updated, because SetNoOrderNotice counts
    // children, inactive ones included.
    entry.Object()->SetParent(entryCaches, false);
    SetNoOrderNotice();
}

void UICustomerOrder::ResetAllEntries() {
    // The slide that would clear this flag may be cut short here. Left set, it would block both
    // clicks and OnFrame.
    _isPinningEntry = false;
    pinnedEntry->ForceHideEntry();
    EnablePinnedArea(false, false);
    UpdateTabPinStatus();
    for (const Entry& entry : _entryList.ListPooledMono()) OnEntryHidden(*entry);
}

void UICustomerOrder::TryToPinEntry(Entry entry) {
    if (!_isPinningEntry) PinOrderEntry(entry->CustomerOrder);
}

void UICustomerOrder::CheckForNextOrder() {
    // Reached from OnFrame and at the end of each switch. A selected ticket is pinned; with none
    // selected, a card still there slides out and leads back here; with neither, the area closes.
    if (const OrderTicketPtr selected = PundoSystem::Instance()->SelectedOrder) return PinOrderEntry(selected);
    if (pinnedEntry->HasPinOrder()) return SwitchPinnedEntry();

    _isPinningEntry = false;
    EnablePinnedArea(false, true);
    UpdateTabPinStatus();
}

void UICustomerOrder::PinOrderEntry(OrderTicketPtr ticket) {
    // Selecting comes first, because AddCustomerOrderQueue gives the selected ticket no row. With
    // A pinned and B picked, B is selected and its row hides, A gets a row again and its card
    // slides out, and CheckForNextOrder calls this again to show B.
    PundoSystem::Instance()->SelectOrder(ticket);
    RemoveCustomerOrederQueue(ticket);
    if (pinnedEntry->HasPinOrder()) return SwitchPinnedEntry();

    _isPinningEntry = true;
    EnablePinnedArea(true, true);
    pinnedEntry->SetOrderInfo(ticket);
    pinnedEntry->ShowEntry({this, [this] { _isPinningEntry = false; }});
    UpdateTabPinStatus();
}

// The pinned ticket, if it is still open, goes back to its list. What is selected once its card is gone comes next.
void UICustomerOrder::SwitchPinnedEntry() {
    _isPinningEntry = true;
    const OrderTicketPtr leaving = pinnedEntry->CustomerOrder;
    // A ticket that has been closed is no longer among the orders and so gets no row.
    if (Contains(PundoSystem::Instance()->orders, leaving)) AddCustomerOrderQueue(leaving);
    pinnedEntry->HideEntry({this, &UICustomerOrder::CheckForNextOrder});
}

}  // namespace pundo
