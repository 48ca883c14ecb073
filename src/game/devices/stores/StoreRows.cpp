/*
 * Fills the rows that show a product, both the cards on a store's page and the lines of the order
 * summary. ShowProduct ties a row to a product and a cart, the buttons pass the player's choice to
 * that cart, and the cart's onCartListChange event brings the new count back to the row. Rows are
 * reused for other products, so each fill has to set everything that an earlier product may have
 * left behind.
 */
#include "game/devices/stores/StoreRows.h"

#include "engine/core/Format.h"
#include "engine/ui/Image.h"
#include "game/devices/stores/CartManager.h"
#include "game/framework/GameManager.h"
#include "game/framework/localisation/LanguageText.h"
#include "game/items/definitions/BuildItem.h"

namespace pundo {
namespace {

constexpr Color kWaitColor{1, 0, 0, 1};

}  // namespace

void StoreRow::Describe(Type<StoreRow>& type) {
    type.Field("icon", &StoreRow::icon).Required();
    type.Field("productName", &StoreRow::productName).Required();
    type.Field("itemPrice", &StoreRow::itemPrice).Required();
    type.Field("orderCount", &StoreRow::orderCount).Required();
    type.Operation("AddButton", &StoreRow::AddButton);
    type.Operation("RemoveButton", &StoreRow::RemoveButton);
}

void StoreRow::ShowProduct(const Product& product, Ref<CartManager> cart) {
    // Keeps a pointer and does not own the product, which must outlive its use by the row.
    productData = &product;
    // Subscribes only on the first fill, while appManager is still empty; otherwise each sort or
    // refresh would add another listener. A row must therefore be given the same cart each time.
    // The call is virtual, so a summary line also updates its total.
    if (!appManager) cart->onCartListChange.Add(this, [this] { UpdateProductCount(); });
    appManager = cart;
    Object()->SetName(product.productData->itemID);
    icon->SetSprite(product.productData->ItemSprite());
    productName->SetStringIDText(product.productData->itemNameID);
    itemPrice->SetText(GameManager::Instance()->GetFormattedCurrency(MoneyType::Lp, product.UnitPrice()));
    UpdateProductCount();
}

void StoreRow::AddButton() {
    appManager->AddProductToCart(*productData);
    // Raised after the call to the cart, so that listeners run once the cart has handled the
    // addition.
    onAdded.Raise();
}

void StoreRow::RemoveButton() {
    appManager->RemoveProductFromCart(*productData);
}

void StoreRow::UpdateProductCount() {
    orderCount->SetText(std::to_string(appManager->GetProductCount(*productData)));
}

void StoreProductEntry::Describe(Type<StoreProductEntry>& type) {
    using Self = StoreProductEntry;
    type.Base<StoreRow>();
    type.Field("deliveryDurationStringID", &Self::deliveryDurationStringID).Names("text");
    type.Field("unlockRequirement", &Self::unlockRequirement).Names("text");
    type.Field("lockIndicator", &Self::lockIndicator).Required();
    type.Field("discountTag", &Self::discountTag).Required();
    type.Field("deliveryTag", &Self::deliveryTag).Required();
    type.Field("deliveryDuration", &Self::deliveryDuration).Required();
    type.Field("unlockDescription", &Self::unlockDescription).Required();
    type.Field("discountText", &Self::discountText).Required();
    type.Field("typeIcon", &Self::typeIcon);
    type.Field("itemCount", &Self::itemCount);
}

// Also runs when a card is refreshed or sorting gives it another product. SetInstantTextID has to
// come before the first call, because SetDeliveryInfo reads that id.
void StoreProductEntry::InitEntry(const Product& product, Ref<CartManager> cart) {
    ShowProduct(product, cart);
    SetDeliveryInfo();
    CheckIfItemUnlock();
    SetDiscountInfo();
}

void StoreProductEntry::SetDeliveryInfo() {
    if (instantStringID.empty()) return;
    const int days = GetProduct().DeliveryDuration();
    // Two days give the duration text with 2 filled in, written in red on a white tag; zero days
    // give the instant text in white on a green tag.
    deliveryDuration->SetStringIDText(days > 0 ? deliveryDurationStringID : instantStringID, {{"{duration}", days}});
    deliveryDuration->SetColor(days > 0 ? kWaitColor : kWhite);
    deliveryTag->SetColor(days > 0 ? kWhite : ThemeColor("uiGreen"));
}

void StoreProductEntry::CheckIfItemUnlock() {
    // The requirement text is set for unlocked products too, and only the indicator is switched.
    lockIndicator->SetActive(!GetProduct().isProductUnlocked());
    unlockDescription->SetStringIDText(unlockRequirement, {{"{value}", GetProduct().requiredLevel}});
}

void StoreProductEntry::SetDiscountInfo() {
    const float reduction = GetProduct().PriceReduction();
    // Switched both ways, so a reused card loses its tag when the reduction is zero.
    discountTag->SetActive(reduction > 0);
    discountText->SetText(fmt::format("-{}%", FormatNumber(reduction)));
}

void StoreOrderSummaryEntry::Describe(Type<StoreOrderSummaryEntry>& type) {
    type.Base<StoreRow>();
    type.Field("totalPrice", &StoreOrderSummaryEntry::totalPrice).Required();
    type.Operation("CancelButton", &StoreOrderSummaryEntry::CancelButton);
}

void StoreOrderSummaryEntry::InitSummaryEntry(const Product& product, Ref<CartManager> cart, bool staysWhenEmpty) {
    // Must be set before ShowProduct, which ends in UpdateProductCount, where the flag decides
    // whether a row with no units hides.
    staysAtZero = staysWhenEmpty;
    ShowProduct(product, cart);
}

void StoreOrderSummaryEntry::CancelButton() {
    appManager->RemoveProductFromCartList(GetProduct());
    // Hides the row even in stores that keep empty rows, unlike taking out the last unit with
    // RemoveButton.
    SetActive(false);
}

void StoreOrderSummaryEntry::UpdateProductCount() {
    StoreRow::UpdateProductCount();
    totalPrice->SetText(
        GameManager::Instance()->GetFormattedCurrency(MoneyType::Lp, appManager->CalculateProductPrice(GetProduct())));
    // Runs on each change of the cart, so the line goes away as soon as its count reaches zero,
    // unless the store keeps empty rows.
    if (!staysAtZero && appManager->GetProductCount(GetProduct()) == 0) SetActive(false);
}

void StoreProductTab::Describe(Type<StoreProductTab>& type) {
    type.Base<UITabButton>();
    type.Field("tabType", &StoreProductTab::tabType);
    type.Field("content", &StoreProductTab::content).Required();
    type.Field("entryRoot", &StoreProductTab::entryRoot).Required();
}

}  // namespace pundo
