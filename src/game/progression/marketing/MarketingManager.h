#pragma once

#include "game/framework/Singleton.h"
#include "game/progression/ProgressionSaveData.h"
#include "game/progression/marketing/MarketingProduct.h"

namespace pundo {

// A product that is running.
struct ActiveProductContainer {
    Ref<MarketingProduct> product;
    int currentActiveDuration = 0;  // days left, today included
    int currentSpotIndex = 0;       // index of the spot
};

// The marketing on offer, and what of it is running.
class MarketingManager : public SceneInstance<MarketingManager> {
public:
    static void Describe(Type<MarketingManager>& type);

    // False for an unknown product, or one that holds this spot already. Paying is up to the caller.
    bool ActivateProduct(const std::string& productID, int duration, int spotIdx);
    void OnDayChange();

    Ref<MarketingProduct> GetMarketingProduct(const std::string& productID) const;
    bool IsProductExist(const std::string& productID) const {
        return static_cast<bool>(GetMarketingProduct(productID));
    }
    const ActiveProductContainer* GetActiveProduct(const std::string& productID) const;
    const ActiveProductContainer* GetActiveProductInSpot(const std::string& productID, int spotIndex) const;
    // Which costume or picture is the product's; -1 for one that is not on the list.
    int PositionAmongItsType(const MarketingProduct& product) const;

    std::vector<MarketingProductData> Save() const;
    void Load(const std::vector<MarketingProductData>& rows);

    std::vector<Ref<MarketingProduct>> marketingProducts;
    std::vector<Sprite> flyerSprites;
    std::vector<Sprite> billboardSprites;

private:
    void OnFirstFrame() override;
    void ReactivateProducts() const;

    std::vector<ActiveProductContainer> activeProduct;  // in the order hired
};

}  // namespace pundo
