/*
 * Gives the products their starting prices and carries their price, status and display flag to and
 * from the saved game. Prices are set through SetPrice on both paths, so the chance of sale is
 * worked out afresh instead of being saved. Rows are matched to products by item id, not by
 * position.
 */
#include "game/business_day/products/BusinessProductManager.h"

#include "game/business_day/BusinessDaySaveData.h"
#include "game/framework/GameManager.h"
#include "game/save/OfflineDataManager.h"
#include "game/save/SavedSection.h"

namespace pundo {

void BusinessProductManager::Describe(Type<BusinessProductManager>& type) {
    type.Field("products", &BusinessProductManager::products);
}

void BusinessProductManager::OnCreate() {
    SceneInstance::OnCreate();
    GameManager::WaitUntilInitialize({this, &BusinessProductManager::InitializeAllProduct});
}

std::shared_ptr<BaseProductContainer> BusinessProductManager::GetProductContainer(std::string_view itemID) const {
    return GetBusinessProduct(itemID);
}

void BusinessProductManager::InitializeAllProduct() {
    for (const auto& entry : products) {
        // A price of 0 or less counts as not set yet and gives way to the unit price, as does the
        // price of a fixed-price product.
        const bool keepsPrice = !entry->HasFixedPrice() && entry->CurrentPrice() > 0;
        entry->SetPrice(keepsPrice ? entry->CurrentPrice() : entry->UnitPrice());
    }
}

std::vector<BusinessProductData> BusinessProductManager::Save() const {
    std::vector<BusinessProductData> rows;
    for (const auto& entry : products) {
        // The status is saved as its number, so reordering ProductStatus would change what
        // existing saves mean.
        rows.push_back(
            {entry->ItemID(), static_cast<int>(entry->status), entry->CurrentPrice(), entry->hasDisplayOnStore});
    }
    return rows;
}

void BusinessProductManager::Load(const std::vector<BusinessProductData>& rows) {
    const auto statuses = EnumValues<BaseProductContainer::ProductStatus>();
    for (const BusinessProductData& row : rows) {
        const auto entry = GetProductContainer(row.itemID);
        // A row whose product is no longer sold is skipped, and a product without a row keeps what
        // it has.
        if (!entry) continue;
        entry->hasDisplayOnStore = row.hasDisplayOnStore;
        // A number outside the enum leaves the status as it was.
        if (HasIndex(statuses, row.productStatus)) entry->status = statuses[row.productStatus];
        entry->SetPrice(row.hasDisplayOnStore ? row.currentPrice : entry->UnitPrice());
    }
}

namespace {

// Its part of the saved game (save/SavedSection.h).
[[maybe_unused]] const bool savedSection = SavedSections::Add({
    .place = "business-products",
    .load =
        [](OfflineDataManager& save) {
            if (const auto products = BusinessProductManager::Existing())
                products->Load(save.Part<BusinessDaySaved>().businessProductDataList);
        },
    .gather =
        [](OfflineDataManager& save) {
            if (auto products = BusinessProductManager::Existing())
                save.Part<BusinessDaySaved>().businessProductDataList = products->Save();
        },
});

}  // namespace

}  // namespace pundo
