#include "game/progression/Purchases.h"

#include "game/framework/GameManager.h"
#include "game/framework/audio/AudioManager.h"
#include "game/items/definitions/ItemPrice.h"
#include "game/save/OfflineDataManager.h"

namespace pundo {

bool Purchases::CanAfford(const ItemPrice& price) {
    return GameManager::Instance()->GetCurrency(price.moneyType) >= price.BuyPrice();
}

bool Purchases::Pay(const ItemPrice& price) {
    const bool paid = GameManager::Instance()->ReduceCurrency(price);
    if (!paid) PlaySFX("Duck Fail");
    return paid;
}

void Purchases::Conclude() {
    OfflineDataManager::Instance()->SaveAllData();
    PlaySFX("Buy");
}

std::string Purchases::Format(const ItemPrice& price) {
    return GameManager::Instance()->GetFormattedCurrencyBuyPrice(price);
}

}  // namespace pundo
