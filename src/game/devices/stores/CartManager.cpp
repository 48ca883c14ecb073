/*
 * Keeps the cart's lines, prices them and turns a confirmed order into deliveries. Lines are
 * matched by the address of the product, so callers must pass the catalogue's own objects and not
 * copies. Each change to the lines raises onCartListChange, which listeners can use to redraw.
 * Confirming leaves the lines in place, so emptying the cart is a separate call to ClearCart.
 */
#include "game/devices/stores/CartManager.h"

#include "game/devices/delivery/DeliverySystem.h"
#include "game/framework/GameManager.h"
#include "game/items/definitions/BuildItem.h"

namespace pundo {

void CartManager::Describe(Type<CartManager>& type) {
    type.Field("mobileCartContentLimit", &CartManager::mobileCartContentLimit);
    type.Field("onCartListChange", &CartManager::onCartListChange);
}

void CartManager::AddProductToCart(const Product& product) {
    // The limit counts units and not lines: 30 of one product and 20 of another fill a cart of 50.
    if (IsCartMaxCapacity()) return;
    CartContent* line = FindBy(cartList, &CartContent::product, &product);
    if (!line) line = &cartList.emplace_back(CartContent{&product});
    ++line->amount;
    onCartListChange.Raise();
}

void CartManager::RemoveProductFromCart(const Product& product) {
    CartContent* line = FindBy(cartList, &CartContent::product, &product);
    if (!line) return;
    // A line must not stay at zero. The erase invalidates the line pointer, so it is not used
    // afterwards. Removing the last unit raises the event in both methods.
    if (--line->amount == 0) RemoveProductFromCartList(product);
    onCartListChange.Raise();
}

void CartManager::RemoveProductFromCartList(const Product& product) {
    if (std::erase_if(cartList, [&](const CartContent& line) { return line.product == &product; }) > 0)
        onCartListChange.Raise();
}

void CartManager::ClearCart() {
    cartList.clear();
    onCartListChange.Raise();
}

int CartManager::GetProductCount(const Product& product) const {
    const CartContent* line = FindBy(cartList, &CartContent::product, &product);
    return line ? line->amount : 0;
}

float CartManager::CalculateProductPrice(const Product& product) const {
    // A product outside the cart has a count of 0 and so costs 0.
    return CartContent{&product, GetProductCount(product)}.TotalPrice();
}

int CartManager::TotalProductCount() const {
    int count = 0;
    for (const CartContent& line : cartList) count += line.amount;
    return count;
}

float CartManager::TotalCartValue() const {
    float value = 0;
    for (const CartContent& line : cartList) value += line.TotalPrice();
    return value;
}

bool CartManager::ConfirmOrder() {
    if (GameManager::Instance()->GetCurrency() < TotalCartValue()) return false;
    BeforeDeliveries();
    for (const auto& [product, amount] : cartList) {
        // Each unit is its own delivery, so a line of 3 makes three calls.
        for (int unit = 0; unit < amount; ++unit) {
            DeliverySystem::Instance()->AddItemOnDelivery(product->productData, product->DeliveryDuration());
        }
    }
    // Charge works out the total from the cart again, so the lines must still be there at this
    // point.
    Charge();
    return true;
}

void CartManager::Charge() {
    GameManager::Instance()->ReduceCurrency(MoneyType::Lp, TotalCartValue(), false);
}

}  // namespace pundo
