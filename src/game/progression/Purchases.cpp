#include "game/progression/Purchases.h"

#include "game/framework/GameManager.h"
#include "game/framework/ItemPrice.h"
#include "game/framework/audio/AudioManager.h"
#include "game/save/OfflineDataManager.h"
#include "game/ui/notices/Notices.h"

namespace pundo {

bool Purchases::CanAfford(const ItemPrice& price) {
    return GameManager::Instance()->GetCurrency(price.moneyType) >= price.BuyPrice();
}

// The price refuses with its own notice and sound; rooms, features, upgrades and skills sound the refusal once more
// after it, so that a refused purchase of growth is heard over the price's.
bool Purchases::Pay(const ItemPrice& price) {
    const bool paid = GameManager::Instance()->ReduceCurrency(price);
    if (!paid) Refuse();
    return paid;
}

void Purchases::Conclude() {
    OfflineDataManager::Instance()->SaveAllData();
    PlaySFX("Buy");
}

}  // namespace pundo
