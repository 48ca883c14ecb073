/*
 * Decides whether a buyer may have an item, and gives the price fields their names in the data.
 * The price compared is the one BuyPrice picks for the platform.
 */
#include "game/framework/ItemPrice.h"

#include "engine/data/Type.h"

namespace pundo {

void ItemPrice::Describe(Type<ItemPrice>& type) {
    type.Field("buyPrice", &ItemPrice::buyPriceProtected);
    type.Field("moneyType", &ItemPrice::moneyType);
    type.Field("isDifferentByPlatform", &ItemPrice::isDifferentByPlatform);
    type.Field("buyPriceMobile", &ItemPrice::buyPriceMobileProtected);
    type.Field("levelRequiredToBuy", &ItemPrice::levelRequiredToBuy);
    type.Field("businessRankReqToBuy", &ItemPrice::businessRankReqToBuy);
    type.Field("sellPrice", &ItemPrice::sellPriceProtected);
    type.Field("moneyTypeSell", &ItemPrice::moneyTypeSell);
    type.Field("isDifferentByPlatformSell", &ItemPrice::isDifferentByPlatformSell);
    type.Field("sellPriceMobile", &ItemPrice::sellPriceMobileProtected);
}

// Level and rank are tested before money, so a buyer who lacks both gets LevelOrRankNotMet. With
// level 5 required, level 4 fails and level 5 passes.
PurchaseCheck ItemPrice::CheckPurchase(float balance, int playerLevel, int businessRank) const {
    if (levelRequiredToBuy > 0 && playerLevel < levelRequiredToBuy) return PurchaseCheck::LevelOrRankNotMet;
    if (businessRankReqToBuy > 0 && businessRank < businessRankReqToBuy) return PurchaseCheck::LevelOrRankNotMet;
    return CheckPurchasedMoney(balance) ? PurchaseCheck::Allowed : PurchaseCheck::NotEnoughMoney;
}

bool ItemPrice::CheckPurchasedMoney(float val, float buyPriceReduction) const {
    // The exact price is enough: 200 with a reduction of 25 comes to 150, so a balance of 150
    // passes.
    return val >= BuyPrice() - BuyPrice() * buyPriceReduction / 100;
}

}  // namespace pundo
