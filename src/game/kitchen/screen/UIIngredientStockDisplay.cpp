/*
 * Shows how much of each ingredient the cart has left. The containers are laid out again when the
 * kitchen's count of unlocked ingredients has changed, and the numbers come from the assembling
 * system's records or from a caller that passes one new count. Both ways look the container up by
 * its item and end in UpdateCouter. InitializeUI does the first layout and then hides the panel.
 */
#include "game/kitchen/screen/UIIngredientStockDisplay.h"

#include "engine/data/Type.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/items/definitions/BuildItem.h"
#include "game/kitchen/orders/PundoSystem.h"
#include "game/kitchen/station/PundoAssemblingSystem.h"

namespace pundo {

void IngredientStockDisplayContainer::Describe(Type<IngredientStockDisplayContainer>& type) {
    using Self = IngredientStockDisplayContainer;
    type.Field("ingredient", &Self::ingredient).Required();
    type.Field("icon", &Self::icon).Required();
    type.Field("ingredientCount", &Self::ingredientCount).Required();
    type.Field("defaultColor", &Self::defaultColor);
    type.Field("unavailableColor", &Self::unavailableColor);
}

void IngredientStockDisplayContainer::SetupStockDisplay() {
    icon->SetSprite(ingredient->ItemSprite());
    ingredientCount->SetText("0");
}

void IngredientStockDisplayContainer::UpdateCouter(int counter) {
    ingredientCount->SetText(std::to_string(counter));
    // Zero or less greys the icon with unavailableColor, while a stock of 1 is enough for
    // defaultColor.
    icon->SetColor(counter > 0 ? defaultColor : unavailableColor);
}

void UIIngredientStockDisplay::Describe(Type<UIIngredientStockDisplay>& type) {
    type.Base<SidePanel>();
    type.Field("ingredients", &UIIngredientStockDisplay::ingredients);
}

void UIIngredientStockDisplay::InitializeUI() {
    CheckForIngredientUnlock();
    HideUI(true);
}

void UIIngredientStockDisplay::CheckForIngredientUnlock() {
    const PundoSystem& kitchen = *PundoSystem::Instance();
    // If 3 were laid out and 3 are unlocked now, the pass ends here and the numbers stay as they
    // were. Stock that changes without an unlock has to arrive through ResetUI or
    // UpdateIngredientCounter.
    if (_unlockedIngredient == kitchen.UnlockIngredientCount()) return;
    _unlockedIngredient = kitchen.UnlockIngredientCount();

    for (const auto& record : kitchen.assemblingSystem->ingredients) {
        const auto container = GetIngredient(record.ingredient);
        if (!container) continue;
        container->SetActive(record.IsUnlock());
        container->SetupStockDisplay();
        // Must follow SetupStockDisplay, which writes "0" over the number.
        container->UpdateCouter(record.currentStock);
    }
}

void UIIngredientStockDisplay::ResetUI() {
    for (const auto& record : PundoSystem::Instance()->assemblingSystem->ingredients) {
        UpdateIngredientCounter(record.ingredient, record.currentStock);
    }
}

void UIIngredientStockDisplay::UpdateIngredientCounter(Ref<BuildItem> ingredient, int count) {
    if (const auto container = GetIngredient(ingredient)) container->UpdateCouter(count);
}

Ref<IngredientStockDisplayContainer> UIIngredientStockDisplay::GetIngredient(Ref<BuildItem> ingredient) const {
    // Compares references, so a container matches the very same item definition and not one that
    // merely looks alike.
    const auto* found = FindIf(ingredients, [&](const auto& container) { return container->ingredient == ingredient; });
    return found ? *found : nullptr;
}

}  // namespace pundo
