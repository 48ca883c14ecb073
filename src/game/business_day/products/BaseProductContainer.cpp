/*
 * Prices one product: it derives the market price, compares the asked price with it and turns the
 * gap into a chance of sale. SetPrice is the way to change the price, because it also tells
 * listeners and renews the stored chance.
 */
#include "game/business_day/products/BaseProductContainer.h"

#include <algorithm>

#include "game/items/definitions/BuildItem.h"
#include "game/quests/Tutorials.h"

namespace pundo {
namespace {

constexpr float kMaxPriceFactor = 3;
constexpr float kChanceLostPerPercent = 0.75f;

}  // namespace

void BaseProductContainer::Describe(Type<BaseProductContainer>& type) {
    type.Field("product", &BaseProductContainer::product).Required();
    type.Field("productBox", &BaseProductContainer::productBox);
    type.Field("unlockRequirements", &BaseProductContainer::unlockRequirements);
    type.Field("marketPrice", &BaseProductContainer::marketPrice);
    type.Field("currentPrice", &BaseProductContainer::currentPrice);
    type.Field("onPriceChange", &BaseProductContainer::onPriceChange);
}

float BaseProductContainer::RoundDownToHundreds(float amount) {
    return std::floor(amount / 100) * 100;
}

float BaseProductContainer::CalculateBuyChances(float currentPrice, float marketPrice) {
    if (currentPrice <= marketPrice) return MAX_BUY_CHANCES;
    if (currentPrice >= kMaxPriceFactor * marketPrice) return 0;
    // The returns above leave only a market price over 0 here, so the division holds. At a market
    // price of 1000, asking 1400 is 40 percent above and gives 100 - 30 = 70; asking 2400 would
    // give -5 and is raised to 2.
    const float percentAbove = (currentPrice - marketPrice) / marketPrice * 100;
    return std::max(MAX_BUY_CHANCES - percentAbove * kChanceLostPerPercent, MIN_BUY_CHANCES);
}

float BaseProductContainer::CalculateUnitPrice() const {
    return product->itemPrice.BuyPrice();
}

float BaseProductContainer::CalculateMarketPrice() const {
    // A base of 1250 with a multiplier of 1 becomes 1200, and a result under 100 becomes 0.
    return RoundDownToHundreds(marketPrice * CalculateMarketPriceMultiplier());
}

void BaseProductContainer::SetPrice(float price) {
    currentPrice = price;
    onPriceChange.Raise(price);
    buyChances = CalculateBuyChances(currentPrice, MarketPrice());
    if (currentPrice >= MarketPrice()) Tutorials::Report(Deed::PriceSet);
}

bool BaseProductContainer::IsUnlock() const {
    // A product with no requirements counts as unlocked.
    return std::ranges::all_of(unlockRequirements, &UnlockRequirement::IsSatisfied);
}

const std::string& BaseProductContainer::ItemID() const {
    return product->itemID;
}

float BaseProductContainer::MaxPrice() const {
    return kMaxPriceFactor * MarketPrice();
}

}  // namespace pundo
