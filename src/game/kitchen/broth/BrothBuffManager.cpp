/*
 * Keeps the pot's broth as an id, an effect and the days left. ApplyBroth fills or extends them,
 * OnBusinessClosed counts the days down, and RemoveBroth empties them. A save carries the id and
 * the days alone, so Load looks the effect up again. The kitchen and its display are fetched at
 * each use and may be absent; the values change all the same, and only the showing is skipped.
 */
#include "game/kitchen/broth/BrothBuffManager.h"

#include "engine/data/Type.h"
#include "game/items/definitions/BuildItem.h"
#include "game/kitchen/KitchenSaveData.h"
#include "game/kitchen/PlayerHands.h"
#include "game/kitchen/broth/BrothData.h"
#include "game/kitchen/broth/UIBrothEffect.h"
#include "game/kitchen/orders/PundoSystem.h"
#include "game/player/hands/PickupPlaceScript.h"
#include "game/save/OfflineDataManager.h"
#include "game/save/SavedSection.h"
#include "game/ui/notices/Notices.h"

namespace pundo {

namespace {

Ref<UIBrothEffect> Display() {
    const auto kitchen = PundoSystem::Existing();
    return kitchen ? kitchen->uiEffect : nullptr;
}

void UpdateTakeInteraction() {
    if (const auto kitchen = PundoSystem::Existing()) kitchen->SetTakeBrothInteraction();
}

}  // namespace

void BrothBuffManager::Describe(Type<BrothBuffManager>& type) {
    type.Field("buffTipIcon", &BrothBuffManager::buffTipIcon);
    type.Field("buffPatienceIcon", &BrothBuffManager::buffPatienceIcon);
    type.Field("buffEXPRatingIcon", &BrothBuffManager::buffEXPRatingIcon);
    type.Field("buffAllIcon", &BrothBuffManager::buffAllIcon);
}

Sprite BrothBuffManager::GetCurrentBuffIcon() const {
    // The order decides which icon a mixed broth gets. With tipMultiplier 1.5 and patienceBonus
    // 0.2 but no experience or rating, isAllBuff fails and the tip icon is shown.
    const KalduEffect effect = Effect();
    if (effect.isAllBuff()) return buffAllIcon;
    if (effect.isTipMultiplier()) return buffTipIcon;
    if (effect.isEXPRatingBonus()) return buffEXPRatingIcon;
    return effect.isPatienceEatTimeBonus() ? buffPatienceIcon : Sprite();
}

Ref<BuildItem> BrothBuffManager::GetCurrentBrothBuildItem() const {
    // The stored recipe id is looked up as an item id, which works only while a recipe asset bears
    // the name of its item.
    const Ref<KuahRecipe> recipe = KuahRecipe::OfItem(activeRecipeID.value_or(""));
    return recipe ? recipe->resultPickable : nullptr;
}

void BrothBuffManager::ApplyBroth(const BrothData& data) {
    if (!activeRecipeID) return;
    if (!IsAnyBuffActive()) {
        activeRecipeID = data.recipeData->recipeID;
        activeEffect = data.recipeData->effect;
        remainingDays = data.dayUsage;
    } else if (*activeRecipeID != data.recipeData->recipeID) {
        return Refuse("ui-top-popup-remove-broth-before-change");
    } else if (data.dayUsage > kMaxDays - remainingDays) {
        // With 97 days left and 5 more poured in, 5 exceeds the 2 that still fit: the pot goes to
        // 99 and three days are lost. The held item is used up even so.
        remainingDays = kMaxDays;
        Notify("ui-top-popup-max-broth-pot");
    } else {
        remainingDays += data.dayUsage;
    }
    // Comes last, since data may belong to the held item. A refusal returns before this and leaves
    // the item in the hand.
    PlayerHands().DestroyCurrHeldItem();
}

void BrothBuffManager::RemoveBroth() {
    activeRecipeID = "";
    activeEffect.reset();
    remainingDays = 0;
}

void BrothBuffManager::OnBusinessClosed() {
    if (!IsAnyBuffActive()) return;
    // From 2 days the pot goes to 1 and the card is refreshed; from 1 it goes to 0 and the broth
    // is removed.
    if (--remainingDays > 0) return RefreshUI();
    RemoveBroth();
    UpdateTakeInteraction();
    if (const auto display = Display()) display->HideUI(true);
}

void BrothBuffManager::RefreshUI(bool useAnimate) const {
    const auto display = Display();
    // An active buff also means that activeRecipeID has a value, which the next line relies on.
    if (!IsAnyBuffActive() || !display) return;
    if (const Ref<KuahRecipe> recipe = KuahRecipe::OfItem(*activeRecipeID)) {
        display->RefreshBuffDisplay(recipe->resultPickable->itemNameID, remainingDays, recipe->resultIcon,
                                    GetCurrentBuffIcon(), useAnimate);
    }
}

void BrothBuffManager::RestoreEffectFromID(const std::string& recipeID) {
    if (const Ref<KuahRecipe> recipe = KuahRecipe::OfItem(recipeID)) activeEffect = recipe->effect;
}

void BrothBuffManager::Load(const BuffSaveData& data) {
    activeRecipeID = data.activeBrothID;
    remainingDays = data.brothRemainingDays;
    // Must come before RefreshUI, which does nothing while there is no effect.
    RestoreEffectFromID(data.activeBrothID);
    UpdateTakeInteraction();
    RefreshUI(true);
    if (const auto display = Display()) display->HideUI(false);
}

namespace {

// Its part of the saved game (save/SavedSection.h).
[[maybe_unused]] const bool savedSection = SavedSections::Add({
    .place = "broth-buff",
    .load =
        [](OfflineDataManager& save) {
            if (const auto broth = BrothBuffManager::Existing()) broth->Load(save.Part<KitchenSaved>().brothBuffData);
        },
    .gather =
        [](OfflineDataManager& save) {
            // Without a manager in the scene, the saved part keeps what it held.
            if (auto broth = BrothBuffManager::Existing()) save.Part<KitchenSaved>().brothBuffData = broth->Save();
        },
});

}  // namespace

}  // namespace pundo
