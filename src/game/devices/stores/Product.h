#pragma once

#include <vector>

#include "engine/data/Type.h"

namespace pundo {

class BuildItem;

// One entry of a store's catalogue. Each store adds its own category.
struct Product {
    static void Describe(Type<Product>& type);
    virtual ~Product() = default;

    // The tab that shows it.
    virtual int Category() const { return 0; }
    // What skills take off, in percent.
    virtual float PriceReduction() const { return 0; }
    float BuyPrice() const;
    float UnitPrice() const;
    // Days; 0 or less is at once.
    virtual int DeliveryDuration() const;

    // Its rank is one that the game offers.
    bool isProductAvailable() const;
    bool isProductUnlocked() const;

    Ref<BuildItem> productData;
    int requiredLevel = 1;           // business rank
    int mobileDeliveryDuration = 0;  // days, before skills
};

// The products belong to their store's cart manager, whose list never changes.
using ProductList = std::vector<const Product*>;

enum class ProductSortType { Unsorted, SortAtoZ, SortZtoA, SortPriceHighToLow, SortPriceLowToHigh };

struct ProductSorter {
    // The available products of one category: the unlocked ones sorted, and then the locked ones as they were written.
    // Names are compared by their first word.
    static ProductList Sort(const ProductList& products, int category, ProductSortType order);
};

}  // namespace pundo
