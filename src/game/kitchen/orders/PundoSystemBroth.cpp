// The stall's pot: pouring a broth in, and taking it out again.
#include "game/business_day/BusinessManager.h"
#include "game/items/definitions/BuildItem.h"
#include "game/kitchen/PlayerHands.h"
#include "game/kitchen/broth/BrothBuffManager.h"
#include "game/kitchen/broth/BrothData.h"
#include "game/kitchen/broth/UIBrothEffect.h"
#include "game/kitchen/orders/PundoSystem.h"
#include "game/player/hands/HeldObject.h"
#include "game/quests/Tutorials.h"
#include "game/ui/notices/Notices.h"

namespace pundo {

void PundoSystem::AddBroth(Ref<SceneObject> broth) {
    const Ref<BrothData> data = broth->Get<BrothData>();
    if (!data) return;
    const auto buffs = BrothBuffManager::Instance();
    // Copied before ApplyBroth, so the comparison below does not depend on what that call does to
    // the data.
    const std::string poured = data->recipeData->recipeID;
    buffs->ApplyBroth(*data);
    SetTakeBrothInteraction();
    // Refreshes the display just when the poured recipe is the active one afterwards. The tutorial
    // hears of the pouring either way.
    if (buffs->activeRecipeID == poured) buffs->RefreshUI(true);
    Tutorials::Report(Deed::BrothPoured);
}

void PundoSystem::TakeBroth() {
    const auto buffs = BrothBuffManager::Instance();
    // The first check that fails gives the notice, and nothing has changed by then.
    if (BusinessManager::IsOpenNow()) return Refuse("ui-top-popup-cant-take-stock-when-open", {.silent = true});
    if (buffs->IsLastUsage()) return Refuse("ui-top-popup-cant-take-last-stock", {.silent = true});
    if (HeldObject()) return Refuse("popup-hand-inventory-full", {.silent = true});
    const Ref<BuildItem> broth = buffs->GetCurrentBrothBuildItem();
    if (!broth) return;
    // The remaining days must be read before RemoveBroth. They travel as the item's property text,
    // so 3 days becomes "3".
    CreateInHand(broth, std::to_string(buffs->GetBrothRemainingDays()));
    buffs->RemoveBroth();
    // Comes after RemoveBroth, so that the interaction follows the pot's new state.
    SetTakeBrothInteraction();
    if (uiEffect) uiEffect->HideUI(false);
}

void PundoSystem::SetTakeBrothInteraction() {
    const auto buffs = BrothBuffManager::Existing();
    if (takeBrothInteraction)
        takeBrothInteraction->SetActive(buffs && buffs->IsAnyBuffActive() && !buffs->IsLastUsage());
}

void PundoSystem::OnBusinessOpenChanged(bool isOpen) {
    // Opening the business is ignored; closing it is passed on.
    if (const auto buffs = BrothBuffManager::Existing(); buffs && !isOpen) buffs->OnBusinessClosed();
}

}  // namespace pundo
