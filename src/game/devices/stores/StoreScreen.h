#pragma once

#include <string>
#include <vector>

#include "game/devices/pc/PcApp.h"
#include "game/devices/stores/StoreRows.h"
#include "game/framework/pools/PooledComponent.h"

namespace pundo {

class StoreBehaviour;

// The window of every shopping app: tabs of product cards, the order summary, and the checkout. What only one store
// does is in a StoreBehaviour beside it.
class StoreScreen : public PcApp {
public:
    static void Describe(Type<StoreScreen>& type);

    void OpenMenu() override;

    void SelectTab(int tab);
    void NextPrevTab(bool isNext);
    Ref<StoreProductTab> CurrentTab() const { return _currentTab; }
    const std::vector<Ref<StoreProductTab>>& Tabs() const { return tabButtons; }

    void ToggleSort() { SetSortMenuOpen(!_isSortToggle); }
    void SetSortMenuOpen(bool open);
    void SortItems(ProductSortType order);

    void ComposeOrderSummary();
    void ChekcoutOrder();
    // Asks whether to spend that much, and on a yes runs the purchase; or says that the money is short.
    // `arrivesIn` is the days until what is bought is left beside the stall, for a confirm text that says when.
    void AskToPay(float amount, Callback<> purchase, int arrivesIn = 0);
    void ConfirmPurchase();
    void OpenNoMoneyPopUp();

    Ref<CartManager> Cart() const { return appManager; }

private:
    void OnFrame() override;
    void InitializeUI();
    void AddEntry(const Product& product, StoreProductTab& tab);
    void UpdateCartStatus();
    void ShowCurrentSort();
    void PurchaseCart();
    void PressConfirmAction();

    Ref<CartManager> appManager;
    Ref<StoreBehaviour> behaviour;
    std::vector<Ref<StoreProductTab>> tabButtons;
    Ref<StoreProductEntry> productEntryPrefab;
    Ref<StoreOrderSummaryEntry> orderSummaryPrefab;
    Ref<SceneObject> cartItemCountIndicator;
    Ref<Text> cartSubtotal;
    Ref<Text> summarySubtotal;
    Ref<Text> cartItemCount;
    Ref<UITabButton> sortToggle;
    Ref<LanguageText> currentSortText;  // only in the stores that name their sort
    Ref<SceneObject> orderSummaryRoot;
    Ref<Button> confirmPurchaseButton;
    Ref<LanguageText> checkOutConfirm;
    Ref<OpenClosePopUp> orderSummaryPopup;
    Ref<OpenClosePopUp> confirmOrderPopup;
    Ref<OpenClosePopUp> noMoneyPopup;
    std::string confirmStringID;
    std::string instantStringID;  // empty in the stores that write no delivery time
    bool sortsOnSelect = false;   // a tab is sorted by name whenever it is chosen
    bool keepsEmptyRows = false;  // a summary row stays when its last unit is taken out

    bool _isSortToggle = false;
    Ref<StoreProductTab> _currentTab;  // empty until the entries are built
    PooledComponent<StoreOrderSummaryEntry> summaryRows;
    Callback<> pendingPurchase;
};

}  // namespace pundo
