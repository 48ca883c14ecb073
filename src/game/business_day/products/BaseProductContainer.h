#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/data/Type.h"
#include "game/progression/UnlockRequirement.h"

namespace pundo {

class BuildItem;

// One thing that the business sells, with the price asked for it and the share of customers who will pay that.
class BaseProductContainer {
public:
    enum class ProductStatus { Normal, Trending, LeastTreding };

    static constexpr float MIN_BUY_CHANCES = 2;            // percent
    static constexpr float MAX_BUY_CHANCES = 100;          // percent
    static constexpr float DEFAULT_MARKET_PRICE_MULT = 1;  // a multiplier

    static void Describe(Type<BaseProductContainer>& type);
    virtual ~BaseProductContainer() = default;

    static float RoundDownToHundreds(float amount);
    // In percent. It falls as the price rises above the market's, and is 0 from three times that.
    static float CalculateBuyChances(float currentPrice, float marketPrice);

    virtual float CalculateMarketPriceMultiplier() const { return DEFAULT_MARKET_PRICE_MULT; }
    virtual float CalculateUnitPrice() const;
    virtual float CalculateMarketPrice() const;
    virtual void SetPrice(float price);
    // Such a product starts every session at its unit price.
    virtual bool HasFixedPrice() const { return false; }

    bool IsUnlock() const;
    const std::string& ItemID() const;
    float CurrentPrice() const { return currentPrice; }
    float BuyChances() const { return buyChances; }
    float UnitPrice() const { return CalculateUnitPrice(); }
    float MarketPrice() const { return CalculateMarketPrice(); }
    float Profit() const { return currentPrice - UnitPrice(); }
    float MaxPrice() const;

    Ref<BuildItem> product;
    Ref<BuildItem> productBox;  // the stock box that restocks it
    ProductStatus status = ProductStatus::Normal;
    bool hasDisplayOnStore = false;  // the saved price is restored only with this set
    std::vector<UnlockRequirement> unlockRequirements;
    float marketPrice = 0;  // Lp
    Event<float> onPriceChange;

private:
    float currentPrice = 0;  // Lp
    float buyChances = 0;    // percent
};

}  // namespace pundo
