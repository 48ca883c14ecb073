/*
 * Mirrors the bowl being filled as a set of slot icons. ResetUI empties them and marks those
 * beyond the kitchen's limit as locked, and IngredientAdded then fills them in order. The bowl
 * itself is not read here, so the caller has to report each ingredient and reset the icons for a
 * new bowl.
 */
#include "game/kitchen/screen/UIBowlContent.h"

#include "engine/data/Type.h"
#include "engine/ui/Image.h"
#include "game/items/definitions/BuildItem.h"
#include "game/kitchen/orders/PundoSystem.h"

namespace pundo {

void BowlContentIcon::Describe(Type<BowlContentIcon>& type) {
    type.Field("icon", &BowlContentIcon::icon).Required();
    type.Field("defaultIcon", &BowlContentIcon::defaultIcon).Required();
    type.Field("lockedState", &BowlContentIcon::lockedState).Required();
    type.Field("unlockedState", &BowlContentIcon::unlockedState).Required();
}

void BowlContentIcon::SetIcon(const Sprite& sprite) {
    icon->SetSprite(sprite);
    SetUsed(true);
    // Starts at 0.3 of full size and grows in a quarter of a second; OutBack goes a little past
    // full size before it settles.
    icon->Object()->SetLocalScale(Vec3(0.3f));
    Tween::Scale(icon->Object(), Vec3(1), 0.25f).With(Ease::OutBack);
}

void BowlContentIcon::SetUsed(bool used) {
    IsUsed = used;
    icon->SetActive(used);
    defaultIcon->SetActive(!used);
}

void BowlContentIcon::SetLocked(bool locked) {
    lockedState->SetActive(locked);
    unlockedState->SetActive(!locked);
}

void UIBowlContent::Describe(Type<UIBowlContent>& type) {
    type.Base<SidePanel>();
    type.Field("bowlIcon", &UIBowlContent::bowlIcon).Required();
    type.Field("activeBowlIconColor", &UIBowlContent::activeBowlIconColor);
    type.Field("inactiveBowlIconColor", &UIBowlContent::inactiveBowlIconColor);
    type.Field("ingredientIcon", &UIBowlContent::ingredientIcon);
}

void UIBowlContent::InitializeUI() {
    ResetUI();
    HideUI(true);
}

void UIBowlContent::ResetUI() {
    const int slots = PundoSystem::Instance()->MaxIngredientSlot();
    for (int i = 0; i < Count(ingredientIcon); ++i) {
        ingredientIcon[i]->ResetIcon();
        // With 3 slots and 5 icons, icons 0 to 2 are open and 3 and 4 locked.
        ingredientIcon[i]->SetLocked(i >= slots);
    }
}

void UIBowlContent::IngredientAdded(const BuildItem& ingredient) {
    for (const Ref<BowlContentIcon>& slot : ingredientIcon) {
        // Looks only at whether a slot is filled, not at its lock, so the caller keeps to the
        // limit. When every icon is filled, nothing changes.
        if (!slot->IsUsed) return slot->SetIcon(ingredient.ItemSprite());
    }
}

void UIBowlContent::SetActiveBowlIcon(bool active) {
    bowlIcon->SetColor(active ? activeBowlIconColor : inactiveBowlIconColor);
}

}  // namespace pundo
