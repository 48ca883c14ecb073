#pragma once

#include "game/framework/MoneyType.h"

namespace pundo {

template <class T>
class Type;

enum class PurchaseCheck { Allowed = 1, LevelOrRankNotMet = -2, NotEnoughMoney = -3 };

// What something costs and sells for, and the level and rank that its buyer needs.
struct ItemPrice {
    static void Describe(Type<ItemPrice>& type);

    float BuyPrice() const { return isDifferentByPlatform ? buyPriceMobileProtected : buyPriceProtected; }
    float SellPrice() const { return isDifferentByPlatformSell ? sellPriceMobileProtected : sellPriceProtected; }
    PurchaseCheck CheckPurchase(float balance, int playerLevel, int businessRank) const;
    // The reduction is in percent.
    bool CheckPurchasedMoney(float val, float buyPriceReduction = 0) const;

    MoneyType moneyType = MoneyType::Lp;
    bool isDifferentByPlatform = false;
    float buyPriceProtected = 0;        // in the money of moneyType
    float buyPriceMobileProtected = 0;  // in the money of moneyType
    int levelRequiredToBuy = 0;         // 0 is none
    int businessRankReqToBuy = 0;       // 0 is none
    MoneyType moneyTypeSell = MoneyType::Lp;
    bool isDifferentByPlatformSell = false;
    float sellPriceProtected = 0;        // in the money of moneyTypeSell
    float sellPriceMobileProtected = 0;  // in the money of moneyTypeSell
};

}  // namespace pundo
