#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "game/devices/stores/Product.h"

namespace pundo {

// One line of a cart.
struct CartContent {
    float TotalPrice() const { return product->UnitPrice() * static_cast<float>(amount); }

    const Product* product = nullptr;
    int amount = 0;  // pieces in the cart
};

// A store's catalogue and the player's cart in it. The cart is never saved.
class CartManager : public Component {
public:
    static void Describe(Type<CartManager>& type);

    virtual ProductList Products() const = 0;

    // Does nothing to a full cart.
    void AddProductToCart(const Product& product);
    void RemoveProductFromCart(const Product& product);
    // The product's whole line.
    void RemoveProductFromCartList(const Product& product);
    void ClearCart();

    const std::vector<CartContent>& CartList() const { return cartList; }
    int GetProductCount(const Product& product) const;
    float CalculateProductPrice(const Product& product) const;
    int TotalProductCount() const;
    float TotalCartValue() const;
    bool IsCartMaxCapacity() const { return TotalProductCount() >= mobileCartContentLimit; }

    // Puts every unit on delivery and charges for it. False, with nothing done, when the player cannot pay.
    bool ConfirmOrder();

    Event<> onCartListChange;

protected:
    // What a store adds to a confirmed order.
    virtual void BeforeDeliveries() {}
    virtual void Charge();

private:
    int mobileCartContentLimit = 50;  // units
    std::vector<CartContent> cartList;
};

// The cart manager of a store whose products are of the kind P.
template <class Self, class P>
class StoreCart : public CartManager {
public:
    ProductList Products() const override {
        ProductList products;
        for (const P& product : productList) products.push_back(&product);
        return products;
    }

protected:
    static void DescribeCart(Type<Self>& type) {
        type.template Base<CartManager>();
        type.Field("productList", &StoreCart::productList);
    }

private:
    std::vector<P> productList;
};

}  // namespace pundo
