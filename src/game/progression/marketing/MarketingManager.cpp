/*
 * Runs the hired marketing: it starts products at spots, counts down their days, ends them, and
 * carries them through the saved game. A hire goes through ActivateProduct, which has the product
 * show itself and change customer spawning, then lists it in activeProduct. OnDayChange takes a
 * day off each entry and drops those that run out. Load replays the saved rows through
 * ActivateProduct, and ReactivateProducts activates the listed products a second time once the
 * game is initialized.
 */
#include "game/progression/marketing/MarketingManager.h"

#include "engine/data/Type.h"
#include "game/customers/CustomerCommentSystem.h"
#include "game/framework/GameManager.h"
#include "game/progression/ProgressionSaveData.h"
#include "game/progression/marketing/MarketingProductSpotManager.h"
#include "game/save/OfflineDataManager.h"
#include "game/save/SavedSection.h"

namespace pundo {

namespace {

// By product type.
constexpr std::array kComments{CommentType::PromterMarketingComment, CommentType::FlyerMarketingComment,
                               CommentType::BillboardMarketingComment};

}  // namespace

void MarketingManager::Describe(Type<MarketingManager>& type) {
    type.Field("marketingProducts", &MarketingManager::marketingProducts);
    type.Field("flyerSprites", &MarketingManager::flyerSprites);
    type.Field("billboardSprites", &MarketingManager::billboardSprites);
}

void MarketingManager::OnFirstFrame() {
    GameManager::WaitUntilInitialize({this, &MarketingManager::ReactivateProducts});
}

// The crowds are loaded after the products, whose bonuses depend on them.
void MarketingManager::ReactivateProducts() const {
    // Goes to the products directly, since ActivateProduct would refuse entries that are already
    // listed.
    for (const ActiveProductContainer& active : activeProduct)
        active.product->OnProductActivate(active.currentSpotIndex);
}

bool MarketingManager::ActivateProduct(const std::string& productID, int duration, int spotIdx) {
    const Ref<MarketingProduct> product = GetMarketingProduct(productID);
    // Refusing comes before any change, so a false result leaves the spot, the spawning and the
    // list as they were.
    if (!product || GetActiveProductInSpot(productID, spotIdx)) return false;
    product->OnProductActivate(spotIdx);
    activeProduct.push_back({product, duration, spotIdx});
    return true;
}

void MarketingManager::OnDayChange() {
    // Runs backwards because erasing moves the later entries down, and those have been handled by
    // then. A product hired for 3 days goes to 2, 1 and 0, so it ends on the third day change.
    for (int i = Count(activeProduct) - 1; i >= 0; --i) {
        ActiveProductContainer& active = activeProduct[i];
        if (--active.currentActiveDuration <= 0) {
            active.product->OnProductDeactivate(active.currentSpotIndex);
            activeProduct.erase(activeProduct.begin() + i);
        } else if (const auto comments = CustomerCommentSystem::Existing()) {
            comments->TrackCustomerComment(kComments.at(static_cast<int>(active.product->type)));
        }
    }
}

Ref<MarketingProduct> MarketingManager::GetMarketingProduct(const std::string& productID) const {
    const auto* found =
        FindIf(marketingProducts, [&](const auto& product) { return product->marketingProductID == productID; });
    return found ? *found : nullptr;
}

const ActiveProductContainer* MarketingManager::GetActiveProduct(const std::string& productID) const {
    // An unknown ID gives a null product, which matches nothing because ActivateProduct never
    // lists one.
    return FindBy(activeProduct, &ActiveProductContainer::product, GetMarketingProduct(productID));
}

// The result points into activeProduct, so a later hire or day change can invalidate it.
const ActiveProductContainer* MarketingManager::GetActiveProductInSpot(const std::string& productID,
                                                                       int spotIndex) const {
    return FindIf(activeProduct, [&](const ActiveProductContainer& active) {
        return active.product->marketingProductID == productID && active.currentSpotIndex == spotIndex;
    });
}

int MarketingManager::PositionAmongItsType(const MarketingProduct& product) const {
    int position = 0;
    // Counts only products of the same type. With promoter A, flyer B and promoter C on the list,
    // C gets 1 and B gets 0, so reordering products of one type changes their looks.
    for (const Ref<MarketingProduct>& other : marketingProducts) {
        if (other->type != product.type) continue;
        if (other->marketingProductID == product.marketingProductID) return position;
        ++position;
    }
    return -1;
}

std::vector<MarketingProductData> MarketingManager::Save() const {
    std::vector<MarketingProductData> rows;
    for (const ActiveProductContainer& active : activeProduct) {
        rows.push_back({active.product->marketingProductID, active.currentActiveDuration, active.currentSpotIndex});
    }
    return rows;
}

void MarketingManager::Load(const std::vector<MarketingProductData>& rows) {
    for (const MarketingProductData& row : rows)
        ActivateProduct(row.marketingProductID, row.activeDuration, row.spotIndex);
    // Covers the spots that no row activated: their objects are hidden, and free billboards show
    // their inactive sprite.
    if (const auto spots = MarketingProductSpotManager::Existing()) spots->ShowHiredWorldObjects();
}

namespace {

// Its part of the saved game (save/SavedSection.h).
[[maybe_unused]] const bool savedSection = SavedSections::Add({
    .place = "marketing",
    .load =
        [](OfflineDataManager& save) {
            if (const auto marketing = MarketingManager::Existing())
                marketing->Load(save.Part<ProgressionSaved>().marketingProductDataList);
        },
    .gather =
        [](OfflineDataManager& save) {
            // Without a manager in the scene the saved list keeps what it held.
            if (auto marketing = MarketingManager::Existing())
                save.Part<ProgressionSaved>().marketingProductDataList = marketing->Save();
        },
});

}  // namespace

}  // namespace pundo
