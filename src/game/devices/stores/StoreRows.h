#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "game/devices/stores/Product.h"
#include "game/framework/pools/PooledComponent.h"
#include "game/ui/widgets/UITabButton.h"

namespace pundo {

class CartManager;
class Text;

// What a product's card and its line in the order summary share: a picture, a name, a price, and the units in the cart.
class StoreRow : public Component {
public:
    static void Describe(Type<StoreRow>& type);

    const Product& GetProduct() const { return *productData; }
    void AddButton();
    void RemoveButton();
    virtual void UpdateProductCount();

    Event<> onAdded;

protected:
    void ShowProduct(const Product& product, Ref<CartManager> cart);

    Ref<CartManager> appManager;

private:
    const Product* productData = nullptr;
    Ref<Image> icon;
    Ref<LanguageText> productName;
    Ref<Text> itemPrice;
    Ref<Text> orderCount;
};

// A product's card on a store's page.
class StoreProductEntry : public StoreRow {
public:
    static void Describe(Type<StoreProductEntry>& type);

    void InitEntry(const Product& product, Ref<CartManager> cart);
    void RefreshEntry() { InitEntry(GetProduct(), appManager); }
    // Without an id for the instant case the delivery line stays as it was written.
    void SetInstantTextID(std::string id) { instantStringID = std::move(id); }

    // For a store to fill in as it likes.
    Ref<Image> typeIcon;
    Ref<LanguageText> itemCount;

private:
    void SetDeliveryInfo();
    void CheckIfItemUnlock();
    void SetDiscountInfo();

    std::string deliveryDurationStringID;
    std::string instantStringID;
    std::string unlockRequirement;
    Ref<SceneObject> lockIndicator;
    Ref<SceneObject> discountTag;
    Ref<Image> deliveryTag;
    Ref<LanguageText> deliveryDuration;
    Ref<LanguageText> unlockDescription;
    Ref<Text> discountText;
};

// One line of the cart in the order summary.
class StoreOrderSummaryEntry : public StoreRow {
public:
    static void Describe(Type<StoreOrderSummaryEntry>& type);

    void InitSummaryEntry(const Product& product, Ref<CartManager> cart, bool staysWhenEmpty);
    void CancelButton();
    void UpdateProductCount() override;

private:
    Ref<Text> totalPrice;
    bool staysAtZero = false;
};

// A store's tab, with the page that it shows.
class StoreProductTab : public UITabButton {
public:
    static void Describe(Type<StoreProductTab>& type);

    int tabType = 0;  // the category
    Ref<SceneObject> content;
    Ref<SceneObject> entryRoot;
    PooledComponent<StoreProductEntry> entries;
    ProductSortType currentSort = ProductSortType::Unsorted;
};

}  // namespace pundo
