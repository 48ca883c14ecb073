/*
 * Shows the state of the broth table: which slots are open, what each holds, which hint is up and
 * which controls can be used. An ingredient enters the first empty slot as OnBoard and is later
 * marked InPot, by slot index or by kind. UpdateStatus is the one place where a slot's status
 * changes, so its icons follow from it. Opening and closing run through an animation, with the
 * last steps done in its callback.
 */
#include "game/kitchen/broth_table/screens/UIMiniGameKuah.h"

#include "engine/core/Lists.h"
#include "engine/core/Log.h"
#include "engine/data/Type.h"
#include "engine/ui/Image.h"
#include "game/kitchen/broth_table/KuahMiniGameTable.h"
#include "game/kitchen/broth_table/screens/UIRecipeBook.h"
#include "game/ui/animation/AnimationOpenClose.h"

namespace pundo {

using IngredientStatus = KuahIngredientIndicator::IngredientStatus;

void KuahIngredientIndicator::Describe(Type<KuahIngredientIndicator>& type) {
    using Self = KuahIngredientIndicator;
    type.Field("defaultIcon", &Self::defaultIcon).Required();
    type.Field("ingredientIcon", &Self::ingredientIcon).Required();
    type.Field("statusIcon", &Self::statusIcon).Required();
    type.Field("boardSprite", &Self::boardSprite);
    type.Field("potSprite", &Self::potSprite);
    type.Field("lockedState", &Self::lockedState).Required();
    type.Field("unlockedState", &Self::unlockedState).Required();
}

void KuahIngredientIndicator::SetIngredient(KuahIngredient ingredient, const Sprite& icon) {
    // Set before the status, because UpdateStatus redraws the slot but takes the ingredient as it
    // finds it.
    currentIngredient = ingredient;
    ingredientIcon->SetSprite(icon);
    UpdateStatus(IngredientStatus::OnBoard);
}

void KuahIngredientIndicator::UpdateStatus(IngredientStatus status) {
    _currentStatus = status;
    const bool isEmpty = status == IngredientStatus::None;
    const bool isInPot = status == IngredientStatus::InPot;
    // An empty slot must not keep its old ingredient, or SetSpecificIngredientToPot could still
    // find it by kind.
    if (isEmpty) currentIngredient = KuahIngredient::Undefined;
    defaultIcon->SetActive(isEmpty);
    ingredientIcon->SetActive(!isEmpty);
    // An ingredient on the board is drawn slightly darker, and gets its full colour once it is in
    // the pot.
    ingredientIcon->SetColor(isInPot ? kWhite : Color{0.8f, 0.8f, 0.8f, 1});
    statusIcon->SetActive(!isEmpty);
    statusIcon->SetSprite(isInPot ? potSprite : boardSprite);
}

void KuahIngredientIndicator::SetLocked(bool locked) {
    // The lock is separate from the status: changing one leaves the other as it was.
    lockedState->SetActive(locked);
    unlockedState->SetActive(!locked);
}

void UIMiniGameKuah::Describe(Type<UIMiniGameKuah>& type) {
    using Self = UIMiniGameKuah;
    type.Field("table", &Self::table).Required();
    type.Field("uiObject", &Self::UIObject).Required();
    type.Field("hudObject", &Self::HUDObject).Required();
    type.Field("fireCanvas", &Self::UIFireCanvas).Required();
    type.Field("timerCanvas", &Self::UITimerCanvas).Required();
    type.Field("slotsContainer", &Self::slotsContainer).Required();
    type.Field("exitButton", &Self::exitButton).Required();
    type.Field("resetButton", &Self::resetButton).Required();
    type.Field("cookButton", &Self::_cookButton).Required();
    type.Field("hints", &Self::hints);
    type.Field("ingredientSlots", &Self::ingredientSlots);
    type.Field("uiCanvas", &Self::uiCanvas).Required();
}

void UIMiniGameKuah::ShowHUD(bool shown) {
    for (const auto& part : {HUDObject, UIFireCanvas, UITimerCanvas, slotsContainer}) part->SetActive(shown);
}

void UIMiniGameKuah::ShowUI(Callback<> onShown) {
    // The object is switched on before its animation starts, and the HUD is shown again because
    // CloseUI hides it.
    UIObject->SetActive(true);
    ShowHUD(true);
    const auto finish = [this, onShown] {
        // The way out appears only once the opening animation is done, before the caller is told.
        DisableExitButton(false);
        onShown();
    };
    uiCanvas->AnimationOpen({.OnDoneAnimating = {this, finish}});
}

void UIMiniGameKuah::CloseUI() {
    // Taken away first, so that the player can't press exit again while the closing animation
    // runs. The objects themselves stay on until it ends.
    DisableExitButton(true);
    const auto hide = [this] {
        UIObject->SetActive(false);
        HideHUD();
    };
    uiCanvas->AnimationClose({.OnDoneAnimating = {this, hide}});
}

void UIMiniGameKuah::ResetUI() {
    // This reads the table's maxPotAmount, and OnCreate comes through here too, so the table
    // reference must be set by then.
    RefreshSlotCount();
    _cookButton->SetActive(false);
    resetButton->SetActive(false);
}

void UIMiniGameKuah::RefreshSlotCount() {
    for (int i = 0; i < Count(ingredientSlots); ++i) {
        ingredientSlots[i]->ResetIndicator();
        // With a maxPotAmount of 3 and 5 slots, indexes 0 to 2 are open while 3 and 4 are locked.
        ingredientSlots[i]->SetLocked(i >= table->maxPotAmount);
    }
}

void UIMiniGameKuah::ActiveDeactiveMinigameInfo(Hint hint, bool active) {
    // Hint counts from None at 0 but the list starts at AddIngredients, hence the + 1: TapToCut is
    // 2 and shows hints[1]. None matches no entry, so it hides them all, as does passing false for
    // active.
    for (int i = 0; i < Count(hints); ++i) hints[i]->SetActive(active && i + 1 == static_cast<int>(hint));
}

void UIMiniGameKuah::AddIngredient(KuahIngredient ingredient) {
    // The lock isn't tested here. RefreshSlotCount locks from the end of the list, so the open
    // slots are met first.
    const auto* slot = FindIf(ingredientSlots, [](const auto& candidate) {
        return candidate->Object()->IsActiveSelf() && candidate->CurrentStatus() == IngredientStatus::None;
    });
    if (!slot) return Log::Info("Semua slot indikator sudah penuh!");
    (*slot)->SetIngredient(ingredient, table->_recipeBook->GetCategoryIcon(ingredient));
}

void UIMiniGameKuah::MoveIngredientsToPotUI(int index) {
    // An index out of range is ignored, and so is an empty slot, which would otherwise show a pot
    // mark with no ingredient.
    if (HasIndex(ingredientSlots, index) && ingredientSlots[index]->CurrentStatus() == IngredientStatus::OnBoard) {
        ingredientSlots[index]->UpdateStatus(IngredientStatus::InPot);
    }
}

void UIMiniGameKuah::SetSpecificIngredientToPot(KuahIngredient ingredient) {
    const auto* slot = FindIf(ingredientSlots, [&](const auto& held) { return held->currentIngredient == ingredient; });
    if (slot) (*slot)->UpdateStatus(IngredientStatus::InPot);
}

}  // namespace pundo
