/*
 * Runs a store's window from browsing to payment. The first opening builds a card for each
 * available product on its tab, and later openings refresh those cards. Adding goods changes the
 * cart, whose event updates the totals here; ComposeOrderSummary then lists the lines,
 * ChekcoutOrder asks for consent through AskToPay, and ConfirmPurchase runs the stored purchase.
 * At the main steps the StoreBehaviour is told, so that a store can add its own reactions.
 */
#include "game/devices/stores/StoreScreen.h"

#include <algorithm>

#include "engine/ui/widgets/Button.h"
#include "game/devices/stores/CartManager.h"
#include "game/devices/stores/StoreBehaviours.h"
#include "game/framework/GameManager.h"
#include "game/framework/audio/AudioManager.h"
#include "game/framework/input/InputManager.h"
#include "game/framework/localisation/LanguageText.h"
#include "game/ui/OpenClosePopUp.h"
#include "game/ui/notices/Notices.h"

namespace pundo {
namespace {

// By ProductSortType.
constexpr std::array kSortTextIDs{"generic-ui-app-sort", "generic-ui-app-sort-a-to-z", "generic-ui-app-sort-z-to-a",
                                  "generic-ui-app-sort-price-high-to-low", "generic-ui-app-sort-price-low-to-high"};

}  // namespace

void StoreScreen::Describe(Type<StoreScreen>& type) {
    using Self = StoreScreen;
    type.Base<PcApp>();
    type.Field("appManager", &Self::appManager).Required();
    type.Field("tabButtons", &Self::tabButtons);
    type.Field("productEntryPrefab", &Self::productEntryPrefab).Required();
    type.Field("orderSummaryPrefab", &Self::orderSummaryPrefab).Required();
    type.Field("cartItemCountIndicator", &Self::cartItemCountIndicator).Required();
    type.Field("cartSubtotal", &Self::cartSubtotal).Required();
    type.Field("summarySubtotal", &Self::summarySubtotal).Required();
    type.Field("cartItemCount", &Self::cartItemCount).Required();
    type.Field("sortToggle", &Self::sortToggle).Required();
    // Not required, because ShowCurrentSort does nothing without it.
    type.Field("currentSortText", &Self::currentSortText);
    type.Field("orderSummaryRoot", &Self::orderSummaryRoot).Required();
    type.Field("confirmPurchaseButton", &Self::confirmPurchaseButton).Required();
    type.Field("checkOutConfirm", &Self::checkOutConfirm).Required();
    type.Field("orderSummaryPopup", &Self::orderSummaryPopup).Required();
    type.Field("confirmOrderPopup", &Self::confirmOrderPopup).Required();
    type.Field("noMoneyPopup", &Self::noMoneyPopup).Required();
    type.Field("confirmStringID", &Self::confirmStringID).Names("text");
    type.Field("instantStringID", &Self::instantStringID).Names("text");
    type.Field("sortsOnSelect", &Self::sortsOnSelect);
    type.Field("keepsEmptyRows", &Self::keepsEmptyRows);
    type.Operation("SelectTab", &Self::SelectTab);
    type.Operation("ToggleSort", &Self::ToggleSort);
    type.Operation("SortItems", &Self::SortItems);
    type.Operation("ComposeOrderSummary", &Self::ComposeOrderSummary);
    type.Operation("ChekcoutOrder", &Self::ChekcoutOrder);
    type.Operation("ConfirmPurchase", &Self::ConfirmPurchase);
}

void StoreScreen::OpenMenu() {
    PcApp::OpenMenu();
    // An empty current tab marks the first opening, so the cards and the cart subscription are
    // made only once.
    if (!_currentTab) InitializeUI();
    for (const auto& tab : tabButtons) {
        // Brings prices, locks, discounts and counts up to date, as they may have changed while
        // the window was closed.
        for (const auto& entry : tab->entries) entry->RefreshEntry();
    }
    UpdateCartStatus();
    behaviour->OnOpened();
}

void StoreScreen::InitializeUI() {
    // Comes first because the cards and SelectTab use the behaviour. A store without one of its
    // own gets the plain StoreBehaviour, whose hooks do nothing, so later calls need no null
    // check.
    behaviour = Object()->GetOrAdd<StoreBehaviour>();
    for (const auto& tab : tabButtons) {
        for (const Product* product : appManager->Products()) {
            // A product whose category matches no tab gets no card. Availability is looked at only
            // here, when the cards are built.
            if (product->Category() == tab->tabType && product->isProductAvailable()) AddEntry(*product, *tab);
        }
    }
    // Needs a tab whose tabType is 0, and has to follow the building of the cards, since a store
    // that sorts on selection fills them again at once.
    SelectTab(0);
    appManager->onCartListChange.Add(this, &StoreScreen::UpdateCartStatus);
}

void StoreScreen::AddEntry(const Product& product, StoreProductTab& tab) {
    const auto entry = tab.entries.Add(productEntryPrefab, tab.entryRoot);
    entry->SetInstantTextID(instantStringID);
    entry->InitEntry(product, appManager);
    entry->onAdded.Add(behaviour, [this] { behaviour->OnStep(PurchaseStep::Added); });
}

void StoreScreen::OnFrame() {
    const auto input = InputManager::Instance();
    // Each return ends the frame's input, so at most one of these actions is carried out per
    // frame, with the next tab going first.
    if (input->nextTabAction->Pressed()) return NextPrevTab(true);
    if (input->prevTabAction->Pressed()) return NextPrevTab(false);
    if (input->additionalUiConfirmAction->Pressed()) PressConfirmAction();
}

// One action leads through the purchase: the first press opens the summary and the next one checks
// out. While the question or the notice about money is open, it does nothing.
void StoreScreen::PressConfirmAction() {
    if (!confirmPurchaseButton->Object()->IsActive()) return;
    if (!orderSummaryPopup->Object()->IsActive()) return ComposeOrderSummary();
    if (!confirmOrderPopup->Object()->IsActive() && !noMoneyPopup->Object()->IsActive()) ChekcoutOrder();
}

// Takes a tabType, not a position in tabButtons. Choosing the current tab again changes nothing on
// the page and only reaches the behaviour, with changed as false.
void StoreScreen::SelectTab(int tab) {
    const bool changes = !_currentTab || _currentTab->tabType != tab;
    if (changes) {
        for (const auto& button : tabButtons) {
            const bool isChosen = button->tabType == tab;
            button->SetSelected(isChosen);
            button->content->SetActive(isChosen);
            if (isChosen) _currentTab = button;
        }
        SetSortMenuOpen(false);
        ShowCurrentSort();
        // SortItems plays the click itself, so the other branch plays it only when no sorting is
        // done.
        if (sortsOnSelect) {
            SortItems(ProductSortType::SortAtoZ);
        } else {
            PlaySFX("Click Select");
        }
    }
    // Called last, so the behaviour finds CurrentTab and the page already switched.
    behaviour->OnTabSelected(tab, changes);
}

void StoreScreen::NextPrevTab(bool isNext) {
    const int count = Count(tabButtons);
    // Adding count - 1 steps back without going below zero. With three tabs, going back from
    // position 0 gives (0 + 2) % 3 = 2, and going on from 2 gives (2 + 1) % 3 = 0. The position is
    // then turned into the tabType that SelectTab expects.
    SelectTab(tabButtons.at((IndexOf(tabButtons, _currentTab) + (isNext ? 1 : count - 1)) % count)->tabType);
}

void StoreScreen::SetSortMenuOpen(bool open) {
    _isSortToggle = open;
    sortToggle->SetSelected(open);
}

void StoreScreen::SortItems(ProductSortType order) {
    const ProductList sorted = ProductSorter::Sort(appManager->Products(), _currentTab->tabType, order);
    // The cards stay where they are and are given other products in the sorted order. The list
    // must not be longer than the page's cards, so the sorter has to choose the same products as
    // InitializeUI did.
    for (int i = 0; i < Count(sorted); ++i) _currentTab->entries[i]->InitEntry(*sorted[i], appManager);
    // Kept per tab, so returning to a tab shows the name of its own last order.
    _currentTab->currentSort = order;
    ShowCurrentSort();
    SetSortMenuOpen(false);
    PlaySFX("Click Select");
}

void StoreScreen::ShowCurrentSort() {
    if (currentSortText)
        currentSortText->SetStringIDText(kSortTextIDs.at(static_cast<std::size_t>(_currentTab->currentSort)));
}

void StoreScreen::UpdateCartStatus() {
    const int units = appManager->TotalProductCount();
    cartItemCountIndicator->SetActive(units > 0);
    // With no units in the cart the button cannot be pressed, and the count badge is hidden.
    confirmPurchaseButton->SetInteractable(units > 0);
    cartItemCount->SetText(std::to_string(units));
    const std::string total =
        GameManager::Instance()->GetFormattedCurrency(MoneyType::Lp, appManager->TotalCartValue());
    cartSubtotal->SetText(total);
    summarySubtotal->SetText(total);
}

void StoreScreen::ComposeOrderSummary() {
    SetSortMenuOpen(false);
    orderSummaryPopup->OpenMenu();
    const auto& lines = appManager->CartList();
    summaryRows.Show(Count(lines), orderSummaryPrefab, orderSummaryRoot, [&](int i, StoreOrderSummaryEntry& row) {
        row.InitSummaryEntry(*lines[i].product, appManager, keepsEmptyRows);
    });
    behaviour->OnStep(PurchaseStep::SummaryShown);
}

void StoreScreen::ChekcoutOrder() {
    // The slowest line decides: deliveries of 0, 2 and 1 days give 2. An empty cart gives 0.
    int arrivesIn = 0;
    for (const CartContent& line : appManager->CartList())
        arrivesIn = std::max(arrivesIn, line.product->DeliveryDuration());
    AskToPay(appManager->TotalCartValue(), {this, &StoreScreen::PurchaseCart}, arrivesIn);
    // Reported whether the question or the notice about money was opened, so this step does not
    // mean that anything has been paid.
    behaviour->OnStep(PurchaseStep::CheckedOut);
}

void StoreScreen::AskToPay(float amount, Callback<> purchase, int arrivesIn) {
    const auto game = GameManager::Instance();
    // Having exactly the amount is enough. When the money is short, a purchase stored earlier
    // stays as it was.
    if (game->GetCurrency() < amount) return OpenNoMoneyPopUp();
    // Only stored here and run by ConfirmPurchase. A new question replaces a purchase that was not
    // confirmed.
    pendingPurchase = std::move(purchase);
    // When the goods come, in words that follow a change of language: the longest delivery of the order.
    const char* when = arrivesIn <= 0   ? "delivery-when-now"
                       : arrivesIn == 1 ? "delivery-when-tomorrow"
                                        : "delivery-when-days";
    checkOutConfirm->SetStringIDText(confirmStringID,
                                     {{"{amount}", game->GetFormattedCurrency(MoneyType::Lp, amount, false)},
                                      SubstituteText::OfText("{when}", when),
                                      {"{days}", arrivesIn}});
    confirmOrderPopup->OpenMenu();
}

void StoreScreen::ConfirmPurchase() {
    confirmOrderPopup->CloseMenu();
    // Empties the stored purchase before running it, so it cannot run twice, and a purchase that
    // asks a new question does not have its own callback wiped afterwards. AskToPay must have
    // stored one first.
    std::exchange(pendingPurchase, {})();
}

void StoreScreen::OpenNoMoneyPopUp() {
    RefuseWith(*noMoneyPopup);
}

void StoreScreen::PurchaseCart() {
    // If the order is refused, the cart and the summary stay as they are for another try.
    if (!appManager->ConfirmOrder()) return OpenNoMoneyPopUp();
    orderSummaryPopup->CloseMenu();
    // Only after ConfirmOrder, which needs the lines. The behaviour hears of the purchase
    // afterwards, so it can no longer read from the cart what was bought.
    appManager->ClearCart();
    PlaySFX("Buy");
    behaviour->OnStep(PurchaseStep::Purchased);
}

}  // namespace pundo
