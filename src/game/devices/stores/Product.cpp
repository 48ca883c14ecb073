/*
 * Works out a product's price, delivery time and availability, and orders a catalogue tab for
 * display. Prices come from the item, with the percentage of PriceReduction taken off;
 * availability comes from the business ranks. The sorter uses both the rank checks and the
 * undiscounted price.
 */
#include "game/devices/stores/Product.h"

#include "engine/core/Format.h"
#include "game/business_day/BusinessManager.h"
#include "game/framework/localisation/Localize.h"
#include "game/items/definitions/BuildItem.h"
#include "game/progression/rank/BusinessTierSystem.h"

namespace pundo {
namespace {

// Lower case makes the comparison ignore capitals. The name is the localised one, so the order can
// differ between languages.
std::string FirstWord(const Product* product) {
    return ToLower(Split(Localize(product->productData->itemNameID), " ").front());
}

}  // namespace

void Product::Describe(Type<Product>& type) {
    type.Field("productData", &Product::productData).Required();
    type.Field("requiredLevel", &Product::requiredLevel);
    type.Field("mobileDeliveryDuration", &Product::mobileDeliveryDuration);
}

float Product::BuyPrice() const {
    return productData->itemPrice.BuyPrice();
}

float Product::UnitPrice() const {
    // With a price of 200 and a reduction of 15 this is 200 + 200 * 15 / -100 = 170.
    return BuyPrice() + BuyPrice() * PriceReduction() / -100;
}

int Product::DeliveryDuration() const {
    // Can fall below zero: 1 day with a decrease of 2 gives -1, which counts as at once.
    return mobileDeliveryDuration - BusinessManager::Instance()->decreaseDeliveryTime;
}

bool Product::isProductAvailable() const {
    return BusinessTierSystem::Instance()->maxTier >= requiredLevel;
}

bool Product::isProductUnlocked() const {
    return isProductAvailable() && BusinessTierSystem::Instance()->IsBusinessRankAchieved(requiredLevel);
}

ProductList ProductSorter::Sort(const ProductList& products, int category, ProductSortType order) {
    ProductList sorted;
    ProductList locked;
    for (const Product* product : products) {
        // Products beyond the highest rank on offer are dropped, while those whose rank is merely
        // not reached yet go to the locked list.
        if (!product->isProductAvailable() || product->Category() != category) continue;
        (product->isProductUnlocked() ? sorted : locked).push_back(product);
    }
    switch (order) {
        case ProductSortType::Unsorted: break;
        // The sort is stable, so names that share a first word keep their catalogue order.
        case ProductSortType::SortAtoZ: std::ranges::stable_sort(sorted, std::less{}, FirstWord); break;
        case ProductSortType::SortZtoA: std::ranges::stable_sort(sorted, std::greater{}, FirstWord); break;
        case ProductSortType::SortPriceHighToLow:
            // Compares prices before reductions, so a discount does not move a product.
            std::ranges::stable_sort(sorted, std::greater{}, &Product::BuyPrice);
            break;
        case ProductSortType::SortPriceLowToHigh:
            std::ranges::stable_sort(sorted, std::less{}, &Product::BuyPrice);
            break;
    }
    sorted.insert(sorted.end(), locked.begin(), locked.end());
    return sorted;
}

}  // namespace pundo
