/*
 * Sells an unlock once and shows its state in the scene. The saved list is the only record of the
 * purchase: ShowSavedState reads it through IsUnlocked after the save has loaded, and Execute adds
 * to it after payment. SetActiveObjects serves both paths, so a fresh purchase and a loaded one
 * look alike.
 */
#include "game/rewards/shops/OnTriggerBuyUnlock.h"

#include "engine/core/Lists.h"
#include "engine/data/Type.h"
#include "engine/physics/Collider.h"
#include "game/framework/GameManager.h"
#include "game/framework/WhenSaveLoaded.h"
#include "game/framework/audio/AudioManager.h"
#include "game/save/OfflineDataManager.h"
#include "game/ui/notices/Notices.h"

namespace pundo {

void OnTriggerBuyUnlock::Describe(Type<OnTriggerBuyUnlock>& type) {
    using Self = OnTriggerBuyUnlock;
    type.Base<TriggerEventBaseClass>();
    type.Field("unlockableID", &Self::unlockableID).Required();
    type.Field("moneyType", &Self::moneyType);
    type.Field("price", &Self::price);
    type.Field("activeBeforeUnlocked", &Self::activeBeforeUnlocked);
    type.Field("activeAfterUnlocked", &Self::activeAfterUnlocked);
    type.Field("OnUnlocked", &Self::OnUnlocked);
    type.Field("coll", &Self::coll);
}

void OnTriggerBuyUnlock::OnCreate() {
    TriggerEventBaseClass::OnCreate();
    coll = Get<Collider>();
    // The list is read only after the save has loaded; before that a bought unlock could show as
    // unbought.
    StartRoutine(WhenSaveLoaded({this, &OnTriggerBuyUnlock::ShowSavedState}));
}

void OnTriggerBuyUnlock::ShowSavedState() {
    SetActiveObjects(IsUnlocked());
}

bool OnTriggerBuyUnlock::IsUnlocked() const {
    return Contains(OfflineDataManager::Instance()->buyableUnlockedList, unlockableID);
}

std::optional<InteractionPrice> OnTriggerBuyUnlock::ShownPrice() const {
    return InteractionPrice{moneyType, price};
}

void OnTriggerBuyUnlock::SetActiveObjects(bool unlocked) {
    for (const Ref<SceneObject>& each : activeBeforeUnlocked) {
        if (each) each->SetActive(!unlocked);
    }
    for (const Ref<SceneObject>& each : activeAfterUnlocked) {
        if (each) each->SetActive(unlocked);
    }
    // A bought unlock loses its collider.
    if (coll) coll->SetEnabled(!unlocked);
}

void OnTriggerBuyUnlock::Execute() {
    TriggerEventBaseClass::Execute();
    // This keeps the player from paying twice and the ID from entering the list twice.
    if (IsUnlocked()) return;
    const auto game = GameManager::Instance();
    // A balance equal to the price is enough.
    if (game->GetCurrency(moneyType) < price) return Refuse("popup-no-money");
    game->ReduceCurrency(moneyType, price, false);
    PlaySFX("Buy");
    SetActiveObjects(true);
    OnUnlocked.Raise();
    const auto save = OfflineDataManager::Instance();
    // The ID joins the list after OnUnlocked, so IsUnlocked is still false while its listeners
    // run.
    save->buyableUnlockedList.push_back(unlockableID);
    save->MarkSaveIsRequired();
}

}  // namespace pundo
