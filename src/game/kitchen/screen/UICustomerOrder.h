#pragma once

#include <vector>

#include "game/framework/pools/PooledComponent.h"
#include "game/kitchen/orders/OrderTicket.h"
#include "game/kitchen/screen/SidePanel.h"

namespace pundo {

class Rect;
class ScrollView;
class UICustomerOrderEntry;
class UICustomerOrderPinEntry;
class UICustomerOrderTab;

// The open tickets on the assembling screen. The selected one is pinned above the others, and tapping a row pins that.
class UICustomerOrder : public SidePanel {
public:
    static void Describe(Type<UICustomerOrder>& type);

    void InitializeUI();
    // The index is that of a RestoOrderType.
    void SetTab(int tabIndex);

private:
    using Entry = Ref<UICustomerOrderEntry>;

    void OnShowing() override;
    void OnHiding() override;
    void OnHidden() override { ResetAllEntries(); }
    void OnFrame() override;

    Ref<Rect> GetTab(int tabIndex) const;
    void SetNoOrderNotice();
    void EnablePinnedArea(bool enable, bool animate);
    void UpdateTabPinStatus();

    void InitializeOrderList();
    void AddCustomerOrderQueue(OrderTicketPtr ticket);
    void RemoveCustomerOrederQueue(OrderTicketPtr ticket);
    Entry GetEntry();
    void OnEntryHidden(UICustomerOrderEntry& entry);
    void ResetAllEntries();

    void TryToPinEntry(Entry entry);
    void CheckForNextOrder();
    void PinOrderEntry(OrderTicketPtr ticket);
    void SwitchPinnedEntry();

    Ref<UICustomerOrderEntry> entryPrefab;
    Ref<SceneObject> entryCaches;
    std::vector<Ref<UICustomerOrderTab>> tabButtons;
    Ref<ScrollView> scrollRect;
    Ref<Rect> dineInScrollViewContent;
    Ref<Rect> takeAwayScrollViewContent;
    Ref<SceneObject> noOrderNotice;
    Ref<SceneObject> pinnedArea;
    Ref<UICustomerOrderPinEntry> pinnedEntry;
    Vec2 _defaultTabPosition{-425, 0};  // where a list waits before it slides in

    PooledComponent<UICustomerOrderEntry> _entryList;  // a row for each open ticket, and some spare
    int _currentTab = -1;                              // index of the tab shown, -1 before any
    bool _isPinningEntry = false;                      // the pinned card is moving
    bool _isPinAreaActive = true;
};

}  // namespace pundo
