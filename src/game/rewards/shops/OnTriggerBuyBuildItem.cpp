/*
 * Runs a purchase in a fixed order: check the price, put the item in the bag, take the money, then
 * tell the player and the listeners. A failed check or a full bag ends in Refuse before money
 * moves. ShownPrice and Execute read the same itemPrice, so the price shown is the price charged.
 */
#include "game/rewards/shops/OnTriggerBuyBuildItem.h"

#include "engine/data/Type.h"
#include "game/framework/GameManager.h"
#include "game/framework/audio/AudioManager.h"
#include "game/items/definitions/BuildItem.h"
#include "game/items/inventory/InventoryManager.h"
#include "game/progression/Ledger.h"
#include "game/progression/level/LevelXPManager.h"
#include "game/ui/notices/Notices.h"

namespace pundo {

void OnTriggerBuyBuildItem::Describe(Type<OnTriggerBuyBuildItem>& type) {
    using Self = OnTriggerBuyBuildItem;
    type.Base<TriggerEventBaseClass>();
    type.Field("item", &Self::_item).Required();
    type.Field("appliedItemProperty", &Self::appliedItemProperty);
    type.Field("OnItemBought", &Self::OnItemBought);
    type.Field("onItemBoughtTrigger", &Self::onItemBoughtTrigger);
}

void OnTriggerBuyBuildItem::OnFirstFrame() {
    TriggerEventBaseClass::OnFirstFrame();
    if (_item) ChangeInteractionNameStringID(_item->itemNameID);
}

std::optional<InteractionPrice> OnTriggerBuyBuildItem::ShownPrice() const {
    // Without an item no price is shown, and Execute likewise sells nothing.
    if (!_item) return std::nullopt;
    return InteractionPrice{_item->itemPrice.moneyType, _item->itemPrice.BuyPrice()};
}

void OnTriggerBuyBuildItem::Execute() {
    TriggerEventBaseClass::Execute();
    if (!_item) return;
    const ItemPrice& price = _item->itemPrice;
    const auto game = GameManager::Instance();
    const auto levels = LevelXPManager::Existing();
    // With no level manager the level counts as 0.
    const int level = levels ? levels->currPlayerLevel() : 0;
    // A level or rank that is not met is told as money, as at every counter.
    if (price.CheckPurchase(game->GetCurrency(price.moneyType), level, Ledger::Rank()) != PurchaseCheck::Allowed) {
        return Refuse("popup-no-money");
    }
    // The bag comes before the money, so a full bag costs the player nothing.
    if (!InventoryManager::Instance()->AddItem(_item, InventoryTypeEnum::GlobalBag, 1, appliedItemProperty,
                                               ItemSourceChangeEnum::System)) {
        return Refuse("popup-inventory-full");
    }
    game->ReduceCurrency(price.moneyType, price.BuyPrice(), false);
    PlaySFX("Buy");
    NotifyObtained(_item->ItemSprite());
    // Listeners run last and find the item in the bag and the balance already reduced.
    OnItemBought.Raise();
    onItemBoughtTrigger.Raise(this);
}

}  // namespace pundo
