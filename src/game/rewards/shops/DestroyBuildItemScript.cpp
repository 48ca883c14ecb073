/*
 * Takes a loose item out of the world when a trigger reports its collider, and first pays its sell
 * value if the component is set to sell.
 */
#include "game/rewards/shops/DestroyBuildItemScript.h"

#include "engine/data/Type.h"
#include "engine/physics/Collider.h"
#include "game/framework/GameManager.h"
#include "game/framework/audio/AudioManager.h"
#include "game/items/definitions/BuildItem.h"
#include "game/items/world/PickablesScript.h"
#include "game/rewards/shops/SellValue.h"
#include "game/save/OfflineDataManager.h"
#include "game/ui/notices/Notices.h"
#include "game/ui/notices/ObtainNotifier.h"
#include "game/ui/notices/PopupTextManager.h"

namespace pundo {

void DestroyBuildItemScript::Describe(Type<DestroyBuildItemScript>& type) {
    using Self = DestroyBuildItemScript;
    type.Field("_isSellItem", &Self::_isSellItem);
    type.Field("_usePopupInfo", &Self::_usePopupInfo);
    type.Operation("DestroyItem", &Self::DestroyItem);
}

void DestroyBuildItemScript::DestroyItem(Ref<Collider> other) {
    if (!other) return;
    const Ref<PickablesScript> pickable = other->Object()->Get<PickablesScript>();
    // A collider without a pickable, a pickable without an item, and one that is still held are
    // all left as they are.
    if (!pickable || !pickable->itemToPlace || pickable->IsHeld()) return;
    const Ref<BuildItem> item = pickable->itemToPlace;
    if (item->isNotDestroyable) {
        if (_usePopupInfo) Refuse("popup-cannot-destroy", {.silent = true});
        return;
    }
    // Switched off before any payment, so that this collider cannot bring the same item in again
    // while it is being removed.
    other->SetEnabled(false);
    if (_isSellItem) {
        const ItemPrice& price = item->itemPrice;
        PlaySFX("Sell");
        GameManager::Instance()->AddCurrency(price.moneyTypeSell, SellValue(price, false));
        // The money is already paid here; without the popup only the notice is lost.
        const auto notices = PopupTextManager::Existing();
        if (notices && notices->itemObtainPopup) notices->itemObtainPopup->AddNotify(price.moneyTypeSell);
    } else {
        PlaySFX("Poof");
    }
    // Sold or not, the item leaves the world, so the save is marked in both cases.
    OfflineDataManager::Instance()->MarkSaveIsRequired();
    pickable->SpawnDestroyParticle(false, false);
    Destroy(pickable->Object());
}

}  // namespace pundo
