/*
 * Turns the held item into money and then rests for a moment. Execute passes through its refusals
 * before anything changes, then pays, destroys the item and saves. Its collider is switched off
 * afterwards and a delayed call switches it on again.
 */
#include "game/rewards/shops/OnTriggerSellRecycleItem.h"

#include "engine/data/Type.h"
#include "engine/physics/Collider.h"
#include "game/framework/GameManager.h"
#include "game/framework/audio/AudioManager.h"
#include "game/items/definitions/BuildItem.h"
#include "game/items/world/PickablesScript.h"
#include "game/player/PlayerScript.h"
#include "game/player/hands/HeldObject.h"
#include "game/player/hands/PickupPlaceScript.h"
#include "game/quests/Quests.h"
#include "game/rewards/shops/SellValue.h"
#include "game/save/OfflineDataManager.h"
#include "game/ui/notices/Notices.h"

namespace pundo {

void OnTriggerSellRecycleItem::Describe(Type<OnTriggerSellRecycleItem>& type) {
    using Self = OnTriggerSellRecycleItem;
    type.Base<TriggerEventBaseClass>();
    type.Field("coll", &Self::coll);
    type.Field("OnItemSold", &Self::OnItemSold);
}

void OnTriggerSellRecycleItem::OnCreate() {
    TriggerEventBaseClass::OnCreate();
    // A collider set in the data is kept.
    if (!coll) coll = Get<Collider>();
}

void OnTriggerSellRecycleItem::Execute() {
    TriggerEventBaseClass::Execute();
    if (Quests::InTutorial()) return Refuse("finish-tutorial-first");
    const Ref<BuildItem> item = PickablesScript::ItemOf(HeldObject());
    if (!item) return Refuse("popup-empty-hand-to-sell");
    // An item that may not be destroyed would be paid for and stay in the hand, to be sold again and again.
    if (item->isNotSellable || item->isNotDestroyable) return Refuse("popup-cannot-sell");

    const ItemPrice& price = item->itemPrice;
    // The true lets an item with a sell price of 0 fetch a tenth of its buy price.
    const float value = SellValue(price, true);
    OnItemSold.Raise();
    PlaySFX("Sell");
    const auto game = GameManager::Instance();
    // Crystals are not paid out by a bin: their worth comes as Lp.
    const MoneyType paid = price.moneyTypeSell == MoneyType::Crystal ? MoneyType::Lp : price.moneyTypeSell;
    game->AddCurrency(paid, value);
    // This tests the item's own sell money, so a Crystal sale paid in Lp gives no notice.
    if (price.moneyTypeSell == MoneyType::Lp) {
        Notify("popup-sold-item", {.substituteText = {{"{value}", game->GetFormattedCurrency(MoneyType::Lp, value)}}});
    }
    PlayerScript::Instance()->pickupScript->DestroyCurrHeldItem();
    // Saving after both steps puts the payment and the item's removal in the same save.
    OfflineDataManager::Instance()->SaveAllData();

    if (!coll) return;
    coll->SetEnabled(false);
    Delay(kRestSeconds, [this] { coll->SetEnabled(true); });
}

}  // namespace pundo
