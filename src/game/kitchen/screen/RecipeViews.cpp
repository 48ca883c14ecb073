/*
 * Fills the views of a recipe: the rows that list its ingredients, and the button that stands for
 * its dish. Rows are paired with ingredients by index and switched on or off each time, so one set
 * of rows serves recipes of different lengths.
 */
#include "game/kitchen/screen/RecipeViews.h"

#include "engine/data/Type.h"
#include "engine/ui/Image.h"
#include "game/framework/localisation/LanguageText.h"
#include "game/items/definitions/BuildItem.h"
#include "game/kitchen/recipes/CraftingRecipe.h"

namespace pundo {

void RecipeIngredientContainer::Describe(Type<RecipeIngredientContainer>& type) {
    type.Field("icon", &RecipeIngredientContainer::icon).Required();
    type.Field("counter", &RecipeIngredientContainer::counter).Required();
    type.Field("nameText", &RecipeIngredientContainer::nameText);
}

void RecipeIngredientContainer::ShowRecipe(const std::vector<Ref<RecipeIngredientContainer>>& rows,
                                           const CraftingRecipe& recipe) {
    for (int i = 0; i < Count(rows); ++i) {
        // With 4 rows, a recipe of 2 ingredients fills rows 0 and 1 and hides the others; a fifth
        // ingredient would not be shown.
        const bool used = HasIndex(recipe.ingredient, i);
        rows[i]->SetActive(used);
        if (used) rows[i]->SetIngredientContent(recipe.ingredient[i]);
    }
}

void RecipeIngredientContainer::SetIngredientContent(const RecipeIngredient& entry) {
    icon->SetSprite(entry.Item->ItemSprite());
    counter->SetText(std::to_string(entry.Amount));
    // The name is optional, so a row may consist of icon and count alone.
    if (nameText) nameText->SetStringIDText(entry.Item->itemNameID);
}

void UIRecipeTabButton::Describe(Type<UIRecipeTabButton>& type) {
    type.Base<UITabButton>();
    type.Field("lockBlocker", &UIRecipeTabButton::lockBlocker).Required();
    type.Field("rankText", &UIRecipeTabButton::rankText).Required();
}

void UIRecipeTabButton::SetRecipe(Ref<CraftingRecipe> recipe) {
    Recipe = recipe;
    icon->SetSprite(recipe->Icon());
}

void UIRecipeTabButton::SetLocked(bool locked, std::string rankRequirement) {
    IsLocked = locked;
    lockBlocker->SetActive(locked);
    // Shown whether or not the dish is locked, so a caller that wants no text passes an empty one.
    rankText->SetText(std::move(rankRequirement));
}

}  // namespace pundo
